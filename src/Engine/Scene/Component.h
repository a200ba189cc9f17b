#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Routine.h"

namespace Engine {

class Collider;
template <class Owner>
class Fields;

// One behaviour of an object. The engine calls the hooks; an exception in one is logged and ends that hook only.
class Component : public Tracked {
public:
    // Lists the fields that scene data may set. A class with fields of its own hides this.
    static void Describe(Fields<Component>&) {}

    GameObject& Object() const { return *_object; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Enabled, on an active object.
    bool IsRunning() const { return _running; }
    // Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    // Routines stop when the object is switched off or destroyed, but not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }
    // A routine that waits and then acts.
    RoutineHandle After(float seconds, std::function<void()> action);

    // Shorthands for the object's own.
    const std::string& Name() const { return _object->name; }
    void SetActive(bool active) const { _object->SetActive(active); }
    Vec2 Position() const { return _object->Position(); }
    Vec2 LocalPosition() const { return _object->LocalPosition(); }
    Vec2 LocalScale() const { return _object->LocalScale(); }
    void SetPosition(Vec2 position) const { _object->SetPosition(position); }
    void SetLocalPosition(Vec2 position) const { _object->SetLocalPosition(position); }
    void SetLocalScale(Vec2 scale) const { _object->SetLocalScale(scale); }
    void SetLocalScale(float scale) const { _object->SetLocalScale(scale); }
    void SetParent(ObjectRef parent, bool keepWorldPose = true) const { _object->SetParent(parent, keepWorldPose); }
    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }

    // For the engine: runs one hook, and names this component in the log when it throws.
    template <class Hook>
    void RunHook(Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }

    // Scene data has been read into the fields of every object made with this one, active or not. Throwing here
    // makes it a content error, so this is where a component checks what its fields name.
    virtual void OnLoaded() {}
    // Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, after the creations of the same load and before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Hierarchy;
    friend class RunningRoutine;

    void RefreshRunning();
    void ReportFailure(const std::exception& error) const;

    GameObject* _object = nullptr;
    int _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _ended = false;
};

}  // namespace Engine
