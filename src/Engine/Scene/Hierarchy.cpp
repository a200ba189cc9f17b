/*
 * Lists running components, calls their hooks phase by phase and frees what has been doomed.
 * Enlist puts a component both in the general list and, until it has started, in the queue for its
 * first frame, which is worked off when a phase ends. Doomed objects and components wait in their
 * own lists until the destruction phase or a change of scene. Stopped components leave the general
 * list only during that cleanup.
 */
#include "Engine/Scene/Hierarchy.h"

namespace Engine {

template <class Hook>
void Hierarchy::RunAll(Hook hook) {
    // Hooks may enlist more components and so move the list's storage, hence the index and the
    // size read anew each round.
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (component && component->_running && component->_started) component->RunHook([&] { hook(*component); });
    }
}

Hierarchy::Hierarchy() {
    _root._active = true;
    World::Current().phaseEnded.Add(this, &Hierarchy::RunFirstFrames);
    World::Current().pauseChanged.Add(
        this, [this](bool paused) { RunAll([paused](Component& component) { component.OnAppPause(paused); }); });
}

void Hierarchy::Enlist(Component& component) {
    // A component disabled and enabled again before the cleanup is still in the list; the flag
    // keeps it from being called twice.
    if (!std::exchange(component._listed, true)) _listed.push_back(component);
    if (!component._started) _awaitingFirstFrame.push_back(component);
}

void Hierarchy::RunFirstFrames() {
    for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i];
        // One that was switched off and on while waiting is queued twice, and the started flag
        // lets only the first entry run. One that is off now is queued again when it is next
        // enabled.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        component->RunHook([&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void Hierarchy::Step(Phase phase) {
    switch (phase) {
        case Phase::Fixed: return RunAll([](Component& component) { component.OnFixedUpdate(); });
        case Phase::Update: return RunAll([](Component& component) { component.OnUpdate(); });
        case Phase::LateUpdate: return RunAll([](Component& component) { component.OnLateUpdate(); });
        case Phase::Destruction: return DestroyDoomed();
        default: return;
    }
}

void Hierarchy::End(Component& component) {
    if (std::exchange(component._ended, true)) return;
    // With the ended flag set this can only switch the component off, so OnDisable runs before
    // OnDestroy.
    component.RefreshRunning();
    if (component._created) component.RunHook([&] { component.OnDestroy(); });
}

void Hierarchy::DoomNow(GameObject& object) {
    // Doomed with no hold, it is listed already.
    const bool listed = object._doomed && object._holds == 0;
    object._doomed = true;
    if (!listed) Doom(object);
}

void Hierarchy::DestroyDoomed() {
    // Every last hook runs before anything is freed, and may doom more.
    size_t objects = 0;
    size_t components = 0;
    while (objects < _doomedObjects.size() || components < _doomedComponents.size()) {
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++]) End(*component);
        } else if (GameObject* object = _doomedObjects[objects++]) {
            // The whole subtree gets its disable hooks before the first OnDestroy in it.
            object->SetActive(false);
            for (Component* component : object->ComponentsBelow(true)) End(*component);
        }
    }
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        // A component doomed twice has been freed by its first entry.
        if (!component) continue;
        auto& siblings = component->Object()._components;
        siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
    }
    for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
        // Dropping the detached pointer frees the object with everything below it.
        if (object) object->Detach();
    }
    std::erase_if(_listed, [](const Ref<Component>& component) {
        if (component && !component->_running) component->_listed = false;
        return !component || !component->_running;
    });
}

void Hierarchy::ReplaceScene(GameObject& next) {
    for (const auto& object : _root._children) {
        if (!object->_kept) DoomNow(*object);
    }
    DestroyDoomed();

    std::vector<Ref<Component>> woken;
    for (auto& object : std::exchange(next._children, {})) _root.Adopt(std::move(object)).MarkActive(woken);
    for (const Ref<Component>& component : woken) component->RefreshRunning();
}

void Hierarchy::Shutdown() {
    // The scene goes first, while the managers that its last hooks call are still there.
    GameObject nothing("");
    ReplaceScene(nothing);
    // Objects kept across scenes are still here, and their last hooks may create new ones, so this
    // repeats until the root is empty.
    while (!_root._children.empty()) {
        for (const auto& object : _root._children) DoomNow(*object);
        DestroyDoomed();
    }
}

}  // namespace Engine
