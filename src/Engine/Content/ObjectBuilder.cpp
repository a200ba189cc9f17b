/*
 * Creates game objects from a DataNode tree and resolves the references between them. MakeObject
 * and MakeComponent build the whole tree and note each component in _made with its type and data
 * node; Build then reads the fields through each type's FieldTable, and runs OnLoaded last.
 * Meanwhile ReadField calls back into FindObject, FindComponents and FindMethod, which look
 * outward from _reading, the object whose component is being read. The noted pointers lead into
 * the caller's data, which must outlive the build, and _made is never emptied, so a builder serves
 * one Build.
 */
#include "Engine/Content/ObjectBuilder.h"

#include <cctype>

#include "Engine/Content/Fields.h"

namespace Engine {
namespace {

// An empty path gives the object itself, and a null at any step ends the walk with null.
// "../Wheel/Hub" goes to the parent, then to its Wheel, then to that one's Hub.
GameObject* Follow(GameObject* object, std::string_view path) {
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step != ".") object = step == ".." ? object->Parent() : object->Find(step);
    }
    return object;
}

// The matches nearest below `top`, leaving out the branch that has been searched already.
std::vector<GameObject*> NearestBelow(GameObject& top, const GameObject* searched, std::string_view path) {
    const size_t slash = std::min(path.find('/'), path.size());
    std::vector<GameObject*> matches;
    for (std::vector level{&top}; matches.empty() && !level.empty();) {
        std::vector<GameObject*> next;
        for (const GameObject* object : level) {
            for (const auto& child : object->Children()) {
                // The searched child is kept out of the next level, but its own name is still
                // tested, since the round before looked only below it.
                if (child.get() != searched) next.push_back(child.get());
                if (child->name != path.substr(0, slash)) continue;
                // Without a slash, slash + 1 lies past the end, where substr would throw; capped,
                // the rest is empty and the child itself is the match.
                if (GameObject* match = Follow(child.get(), path.substr(std::min(slash + 1, path.size()))))
                    matches.push_back(match);
            }
        }
        level = std::move(next);
    }
    return matches;
}

}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::Build(const DataNode& objects) {
    auto holder = std::make_unique<GameObject>("");
    for (const DataNode& object : objects.AsList()) MakeObject(object, *holder);
    for (const Made& made : _made) {
        _reading = &made.component->Object();
        made.type->Table().Read(*made.fields, made.component, *this);
    }
    for (const Made& made : _made) {
        Detail::Blame(*made.fields, [&] { made.component->OnLoaded(); });
    }
    return holder;
}

GameObject& ObjectBuilder::Spawn(const DataNode& objects, GameObject* parent, std::optional<Vec2> position) {
    GameObject& object = (parent ? *parent : GameObject::Root()).Adopt(Build(objects)->Child(0).Detach());
    // The pose is set after the adoption, as a world position depends on the parent, and before
    // RefreshActive, so that whatever this starts finds the object in place.
    if (position) {
        object.SetPosition(*position);
        object.SetRotation(0);
    }
    object.RefreshActive();
    return object;
}

void ObjectBuilder::MakeObject(const DataNode& data, GameObject& parent) {
    GameObject& object = parent.Adopt(std::make_unique<GameObject>(data["name"].AsText()));
    // Inherited first, so that a "layer" among the members overrides it.
    object.layer = parent.layer;
    for (const DataNode& member : data.AsMap()) {
        const std::string& key = member.key;
        if (key == "at" && member.items.size() == 3) {
            object.SetLocalPosition({member.items[0].AsFloat(), member.items[1].AsFloat()});
            object.localZ = member.items[2].AsFloat();
        } else if (key == "at") {
            object.SetLocalPosition(member.AsVec2());
        } else if (key == "rotation") {
            object.SetLocalRotation(member.AsFloat());
        } else if (key == "scale") {
            object.SetLocalScale(member.AsVec2());
        } else if (key == "active") {
            object.SetActive(member.AsBool());
        } else if (key == "tag") {
            object.tag = member.AsText();
        } else if (key == "layer") {
            object.layer = member.AsInt();
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            MakeComponent(member, object);
        } else if (key != "name" && key != "children") {
            member.Fail("unknown field");
        }
    }
    // Children wait until all members are read, because "layer" may be written after "children".
    for (const DataNode& child : data["children"].AsList()) MakeObject(child, object);
}

void ObjectBuilder::MakeComponent(const DataNode& data, GameObject& object) {
    // The part from "#" on only tells apart components of one class: "Sprite#2" has the type
    // "Sprite", while its node keeps the full key for FindComponents.
    const ComponentType* type = ComponentType::Find(data.key.substr(0, data.key.find('#')));
    if (!type) data.Fail("unknown component");
    _made.push_back({&object.Attach(type->create()), type, &data});
}

GameObject& ObjectBuilder::FindObject(const DataNode& reference) const {
    return FindObject(reference, reference.AsText());
}

GameObject& ObjectBuilder::FindObject(const DataNode& reference, std::string_view path) const {
    if (path.starts_with('.')) {
        if (GameObject* object = Follow(_reading, path)) return *object;
    } else {
        const GameObject* searched = nullptr;
        // Climbs until some level has a match. For "Door" read from Car/Wheel, it looks below
        // Wheel, then below Car; one nearest match wins, two at the same depth are a fault, and
        // none means going one parent higher.
        for (GameObject* top = _reading; top; searched = top, top = top->_parent) {
            const std::vector<GameObject*> matches = NearestBelow(*top, searched, path);
            if (matches.size() == 1) return *matches[0];
            if (matches.empty()) continue;
            reference.Fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        }
    }
    reference.Fail(fmt::format("there is no object \"{}\"", path));
}

std::vector<Component*> ObjectBuilder::FindComponents(const DataNode& reference) const {
    const std::string_view text = reference.AsText();
    const size_t colon = text.find(':');
    const GameObject& object = FindObject(reference, text.substr(0, colon));
    std::vector<Component*> components;
    for (const Made& made : _made) {
        if (&made.component->Object() != &object) continue;
        if (colon == std::string_view::npos || made.fields->key == text.substr(colon + 1))
            components.push_back(made.component);
    }
    return components;
}

Action ObjectBuilder::FindMethod(const DataNode& reference) const {
    const std::string_view text = reference.AsText();
    // The last dot counts, as the path may hold others: "../Door.Open" splits into "../Door" and
    // "Open", and ".Open" means the object being read.
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) reference.Fail("must be object.Method");
    const GameObject& object = dot == 0 ? *_reading : FindObject(reference, text.substr(0, dot));
    for (const Made& made : _made) {
        if (&made.component->Object() != &object) continue;
        // The first component made that offers the method wins. The pointer to it stays valid
        // because tables are static.
        if (const auto* method = made.type->Table().FindMethod(text.substr(dot + 1))) {
            return {made.component, [method, component = made.component] { (*method)(*component); }};
        }
    }
    reference.Fail(fmt::format("nothing on {} has the method \"{}\"", object.Path(), text.substr(dot + 1)));
}

}  // namespace Engine
