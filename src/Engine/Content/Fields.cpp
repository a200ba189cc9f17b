/*
 * Fills objects from content nodes by means of tables of named fields, and keeps the component
 * types by name. Read passes each member of a map to the reader of its field, then checks that the
 * required ones were given. The ReadField overloads cover values with rules of their own:
 * rectangles, prefabs, lists of prefabs and references to objects.
 */
#include "Engine/Content/Fields.h"

namespace Engine {
namespace {

std::map<std::string_view, ComponentType>& Types() {
    // Made on the first call, so types can be added even while the globals of other source files
    // are being set up. The keys are views, so the names passed to Add must outlive the map.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

void FieldTable::Add(const Field& field) {
    // A field described again under the same name replaces the earlier one, so a derived type can
    // override what it inherits.
    std::erase_if(_fields, [&](const Field& inherited) { return inherited.name == field.name; });
    _fields.push_back(field);
}

void FieldTable::AddMethod(std::string_view name, Method method) { _methods[name] = std::move(method); }

void FieldTable::Read(const DataNode& node, void* owner, ObjectBuilder& builder) const {
    for (const DataNode& member : node.AsMap()) {
        const auto field = std::ranges::find(_fields, member.key, &Field::name);
        if (field != _fields.end()) {
            // An empty value leaves the owner's field as it was. If the field is required, the
            // loop at the end still refuses it.
            if (!member.IsEmpty()) field->read(member, owner, field->member, builder);
        } else if (isComponent && member.key == "enabled") {
            static_cast<Component*>(owner)->SetEnabled(member.AsBool());
        } else {
            std::string known;
            for (const Field& other : _fields) known += fmt::format(" {}", other.name);
            member.Fail(fmt::format("unknown field; {} has:{}", node.key.empty() ? "this" : node.key, known));
        }
    }
    for (const Field& field : _fields) {
        if (field.required) node.Require(field.name);
    }
}

const FieldTable::Method* FieldTable::FindMethod(std::string_view name) const {
    const auto found = _methods.find(name);
    return found == _methods.end() ? nullptr : &found->second;
}

bool ComponentType::Add(std::string_view name, ComponentType type) {
    if (!Types().emplace(name, type).second) throw std::logic_error(fmt::format("two components are named {}", name));
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

void Detail::Blame(const DataNode& node, const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError&) {
        // Already carries a file and line, perhaps of a node deeper down, so it passes unchanged.
        // Other exceptions are given this node's place.
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

void ReadField(const DataNode& node, Rect& value, ObjectBuilder&) {
    if (node.AsList().size() != 4) node.Fail("must be [x, y, width, height]");
    value.min = {node.items[0].AsFloat(), node.items[1].AsFloat()};
    // The file gives a size, not a corner: [10, 20, 30, 40] becomes min (10, 20) and max (40, 60).
    value.max = value.min + Vec2(node.items[2].AsFloat(), node.items[3].AsFloat());
}

void ReadField(const DataNode& node, std::vector<Prefab>& values, ObjectBuilder& builder) {
    // Naming the type picks the general template; without it this overload would call itself.
    if (!node.IsMap()) return ReadField<Prefab>(node, values, builder);
    values.clear();
    for (const DataNode& item : node.AsMap()) {
        // A key is a place of one to three digits, which limits the list to 1000 entries and keeps
        // stoul within range.
        const bool isPlace =
            !item.key.empty() && item.key.size() <= 3 && item.key.find_first_not_of("0123456789") == item.key.npos;
        if (!isPlace) item.Fail("\"" + item.key + "\" is no place in a list");
        const size_t place = std::stoul(item.key);
        // The list only grows: a lone key 4 makes five entries, and the first four stay empty
        // prefabs. Keys may come in any order.
        values.resize(std::max(values.size(), place + 1));
        ReadField(item, values[place], builder);
    }
}

void ReadField(const DataNode& node, Prefab& value, ObjectBuilder& builder) {
    // A map is a prefab written in place. Other kinds go through AsText, which refuses a list, and
    // an empty text means no prefab.
    value = node.IsMap() || !node.AsText().empty() ? Prefab(node) : Prefab();
    if (value && builder.options.checkPrefabs) value.Check();
}

void ReadField(const DataNode& node, Ref<GameObject>& value, ObjectBuilder& builder) {
    value = node.AsText().empty() ? nullptr : &builder.FindObject(node);
}

}  // namespace Engine
