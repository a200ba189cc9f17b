#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class ObjectRef;

// A named place in the scene that owns components and children.
class GameObject final : public Tracked {
public:
    // A new active object at its parent's origin, or at the top of the scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The first active object of that name, in hierarchy order.
    static GameObject* FindByName(std::string_view name);
    // The invisible parent of the top-level objects.
    static GameObject& Root();

    explicit GameObject(std::string name);
    ~GameObject() override;

    // The object lasts until the end of the frame. One that is held is switched off now instead, and goes once the
    // last hold lets go; the end of the scene takes it whatever holds it.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    // Makes the top-level object above this one outlive scene loads.
    void KeepAcrossScenes();

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    // This object and all above it are switched on.
    bool IsActive() const { return _active; }

    // Null at the top of the scene.
    GameObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(ObjectRef parent, bool keepWorldPose = true);
    // Do not add or move children while walking this list; walk ChildRefs() then.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::vector<Ref<GameObject>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A child by name, or a deeper one by "child/grandchild".
    GameObject* Find(std::string_view path) const;
    // True for the object itself too.
    bool IsUnder(const GameObject& ancestor) const;
    std::string Path() const;

    Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    void SetLocalX(float x) { SetLocalPosition({x, _position.y}); }
    void SetLocalY(float y) { SetLocalPosition({_position.x, y}); }

    Vec2 Position() const { return ToWorld().origin; }
    float Rotation() const;
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    const Affine& ToWorld() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse() * worldPoint; }

    // Depth only breaks ties: the lowest z wins a point query, and draws in front within one sorting order.
    float Z() const { return localZ + (_parent ? _parent->Z() : 0); }
    void SetZ(float z) { localZ += z - Z(); }

    // On an active object the component's creation and enable hooks run at once, after setUp when one is given.
    template <class T, class SetUp>
    T& AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    // This object's own, then its descendants', in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    std::string name;
    std::string tag;
    int layer = 0;
    float localZ = 0;

private:
    friend class Component;
    friend class Hierarchy;
    friend class ObjectBuilder;
    friend class ObjectHold;

    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    // Brings the active flags of the subtree up to date, then runs the hooks that this calls for.
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& changed);
    void MarkMoved();
    bool IsMirrored() const { return Scale().x * Scale().y < 0; }
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;

    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _position;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    mutable Affine _toWorld;
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _kept = false;
    int _holds = 0;
};

// Keeps its object in being while it lasts, though the object be destroyed: for a step that the object has asked to
// be run later, and that would be lost with it.
class ObjectHold {
public:
    ObjectHold() = default;
    explicit ObjectHold(GameObject* object);
    ObjectHold(ObjectHold&& other) noexcept : _object(std::exchange(other._object, {})) {}
    ObjectHold& operator=(ObjectHold&& other) noexcept;
    ~ObjectHold() { LetGo(); }

private:
    void LetGo();

    Ref<GameObject> _object;
};

// A parameter that takes an object, or any component standing for its object: this, a pointer, a reference or a Ref.
class ObjectRef : public Ref<GameObject> {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(GameObject* object) : Ref(object) {}
    ObjectRef(GameObject& object) : Ref(&object) {}
    ObjectRef(const Component* component);
    ObjectRef(const Component& component) : ObjectRef(&component) {}
    template <class T>
    ObjectRef(const Ref<T>& ref) : ObjectRef(ref.Get()) {}
};

}  // namespace Engine
