/*
 * Turns the enabled flag, the object's active state and the component's end into calls of the
 * create, enable and disable hooks, and starts routines.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Hierarchy.h"

namespace Engine {
namespace {

Routine CAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is kept, so disabling a component in AddComponent's setUp does
    // not run OnCreate early.
    if (_created) RefreshRunning();
}

void Component::DestroyComponent() { World::Get<Hierarchy>().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->IsActive()) return {*this, std::move(routine)};
    Log::Warning("{} on {} is switched off and cannot start a routine", TypeName(typeid(*this)), _object->Path());
    return {};
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CAfter(seconds, std::move(action)));
}

void Component::RefreshRunning() {
    // OnCreate may switch its own component or object. The nested call stops here, and the outer
    // one works out the final state once the hook returns.
    if (_creating) return;
    if (_object->IsActive() && !_ended && !std::exchange(_created, true)) {
        _creating = true;
        RunHook([this] { OnCreate(); });
        _creating = false;
    }
    const bool running = _enabled && _object->IsActive() && !_ended;
    if (std::exchange(_running, running) == running) return;
    if (running) World::Get<Hierarchy>().Enlist(*this);
    RunHook([&] { running ? OnEnable() : OnDisable(); });
}

void Component::ReportFailure(const std::exception& error) const {
    Log::Error("{} on {}: {}", TypeName(typeid(*this)), _object->Path(), error.what());
}

}  // namespace Engine
