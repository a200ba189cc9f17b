/*
 * Keeps the object tree, in which each parent owns its children, and derives active state and
 * world pose down it. A change of activity first updates the flags of the whole subtree and only
 * then runs component hooks. A change of pose merely marks the subtree stale, and ToWorld
 * recomputes when asked. Destruction is handed to Hierarchy as a request, which a hold puts off
 * until it is released.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Hierarchy.h"

namespace Engine {
namespace {

// Searches depth first, so a child's descendants come before its next sibling. An inactive child
// hides its whole branch.
GameObject* FindActive(GameObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == name) return child.get();
        if (GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

// The local scale that gives a world scale; under a parent scaled to nothing, any will do.
float Divided(float world, float parent, float otherwise) { return parent == 0 ? otherwise : world / parent; }

}  // namespace

ObjectRef::ObjectRef(const Component* component) : Ref(component ? &component->Object() : nullptr) {}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = (parent ? *parent : Root()).Adopt(std::make_unique<GameObject>(std::move(name)));
    object.layer = object._parent->layer;
    // The object is built inactive and takes its state from its parent only here, after it has
    // been adopted.
    object.RefreshActive();
    return object;
}

GameObject* GameObject::FindByName(std::string_view name) { return FindActive(Root(), name); }
GameObject& GameObject::Root() { return World::Get<Hierarchy>().Root(); }

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::Destroy() {
    if (std::exchange(_doomed, true)) return;
    // Nothing is queued while holds remain; the last LetGo does that, since the doomed flag is
    // already set.
    if (_holds > 0) return SetActive(false);
    World::Get<Hierarchy>().Doom(*this);
}

ObjectHold::ObjectHold(GameObject* object) : _object(object) {
    if (object) ++object->_holds;
}

ObjectHold& ObjectHold::operator=(ObjectHold&& other) noexcept {
    if (this != &other) {
        LetGo();
        _object = std::exchange(other._object, {});
    }
    return *this;
}

void ObjectHold::LetGo() {
    GameObject* object = std::exchange(_object, {}).Get();
    // With two holds on a destroyed object, the first release leaves a count of 1 and does
    // nothing, and the second reaches 0 and queues it.
    if (object && --object->_holds == 0 && object->_doomed) World::Get<Hierarchy>().Doom(*object);
}

void GameObject::KeepAcrossScenes() {
    if (Parent()) return Parent()->KeepAcrossScenes();
    _kept = true;
}

void GameObject::SetActive(bool active) {
    // A doomed object stays off, even while a hold keeps it in being.
    if (active && _doomed) return;
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    // Hooks can change the tree, so they wait until the walk over it has finished.
    MarkActive(changed);
    for (const Ref<Component>& component : changed) {
        if (component) component->RefreshRunning();
    }
}

void GameObject::MarkActive(std::vector<Ref<Component>>& changed) {
    // Without a parent the result is false, so a tree not yet hung under the root stays inactive
    // whatever its own switches say.
    const bool active = _activeSelf && _parent && _parent->_active;
    // The children depend on nothing above but this flag, so when it stays the same their state
    // does too.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->MarkActive(changed);
}

void GameObject::SetParent(ObjectRef parent, bool keepWorldPose) {
    GameObject& target = parent ? *parent : Root();
    if (&target == _parent) return;
    if (target.IsUnder(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // The world pose is read while the old parent is still attached, because it is derived from
    // that parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    const float z = Z();
    target.Adopt(Detach());
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 3 gives a local scale of 2. Under a parent
        // scaled by 0 the old local scale stays.
        SetLocalScale({Divided(scale.x, target.Scale().x, _scale.x), Divided(scale.y, target.Scale().y, _scale.y)});
        SetZ(z);
    }
    RefreshActive();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased, or the erasure would destroy the object. A
    // caller that drops the result destroys it.
    std::unique_ptr<GameObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

std::vector<Ref<GameObject>> GameObject::ChildRefs() const {
    std::vector<Ref<GameObject>> refs;
    for (const auto& child : _children) refs.push_back(child.get());
    return refs;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin();
}

void GameObject::SetSiblingIndex(int index) {
    GameObject& parent = *_parent;
    // The object goes to the end and is then rotated into place. Moving A to index 1 in A, B, C, D
    // gives B, C, D, A and then B, A, C, D.
    parent.Adopt(Detach());
    auto& siblings = parent._children;
    std::rotate(siblings.begin() + std::clamp(index, 0, parent.ChildCount() - 1), siblings.end() - 1, siblings.end());
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child of that name decides the search; a later sibling with the same name is
        // not tried.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

std::string GameObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void GameObject::SetLocalPosition(Vec2 position) {
    _position = position;
    MarkMoved();
}

void GameObject::SetLocalRotation(float degrees) {
    _rotation = degrees;
    MarkMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    _scale = scale;
    MarkMoved();
}

float GameObject::Rotation() const {
    // A mirrored parent reverses the sense of a turn: with the parent at 30 degrees and a local
    // 10, the result is 20 instead of 40. SetRotation undoes the same flip.
    return _parent ? _parent->Rotation() + (_parent->IsMirrored() ? -_rotation : _rotation) : _rotation;
}

Vec2 GameObject::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

void GameObject::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void GameObject::SetRotation(float degrees) {
    if (!_parent) return SetLocalRotation(degrees);
    const float turn = degrees - _parent->Rotation();
    SetLocalRotation(_parent->IsMirrored() ? -turn : turn);
}

const Affine& GameObject::ToWorld() const {
    if (std::exchange(_moved, false)) {
        _toWorld = Affine::From(_position, _rotation, _scale);
        // Asking the parent first also refreshes it, so an up-to-date object has only up-to-date
        // ancestors. MarkMoved relies on this when it stops at a stale object.
        if (_parent) _toWorld = _parent->ToWorld() * _toWorld;
    }
    return _toWorld;
}

void GameObject::MarkMoved() {
    // Below a stale object all are stale already.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void GameObject::Wake(Component& component) { component.RefreshRunning(); }

std::vector<Component*> GameObject::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> all;
    const auto collect = [&](const auto& self, const GameObject& object) -> void {
        for (const auto& component : object._components) all.push_back(component.get());
        for (const auto& child : object._children) {
            // This looks at the child's own switch, not at its full state, so a search that starts
            // in an inactive branch still finds what is switched on below.
            if (includeInactive || child->_activeSelf) self(self, *child);
        }
    };
    collect(collect, *this);
    return all;
}

}  // namespace Engine
