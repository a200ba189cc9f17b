#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

// The parts of one step, in order. Fixed and Contacts come round together every 0.02 s instead of once a step.
enum class Phase {
    Input,
    Scenes,
    Fixed,
    Contacts,
    Pointers,
    Deliveries,
    Update,
    Routines,
    Tweens,
    Skeletons,
    LateUpdate,
    Layout,
    Audio,
    EndOfFrame,
    Destruction,
};

// State of the world that also wants the steps. It is stepped from its first World::Get on.
class System : public Tracked {
public:
    virtual void Step(Phase phase) = 0;
    // The world is ending; every system is still there.
    virtual void Shutdown() {}
};

// One run of the game: the clock, the systems and through them every object. One exists at a time.
class World : public Tracked {
public:
    static constexpr double kStepSeconds = 1.0 / 60;
    static constexpr double kContactSeconds = 0.02;

    World();
    ~World() override;

    static World& Current();

    // The world's one T, made on first use. What would be a static variable lives here, so a new world starts clean.
    template <class T>
    static T& Get() {
        static const size_t index = NextStateIndex();
        World& world = Current();
        if (index >= world._states.size() || !world._states[index]) {
            auto state = std::make_shared<T>();
            if constexpr (std::is_base_of_v<System, T>) world._systems.push_back(state.get());
            world.Adopt(index, std::move(state));
        }
        return *static_cast<T*>(world._states[index]);
    }

    void Step();

    // Tells the game that the window lost or regained the player. Whoever calls Step stops calling it meanwhile.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    Event<bool> pauseChanged;
    // After each phase; this is when objects switched on during it get their first frame.
    Event<> phaseEnded;

private:
    friend struct Time;

    static size_t NextStateIndex();
    void Adopt(size_t index, std::shared_ptr<void> state);
    void Run(Phase phase);

    std::vector<void*> _states;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<System*> _systems;
    std::int64_t _frame = 0;
    double _now = 0;
    double _contactDebt = 0;
    float _timeScale = 1;
    bool _inContactStep = false;
    bool _paused = false;
    bool _quitting = false;
};

struct Time {
    // Game seconds of this step; inside a contact or a fixed update, the contact step.
    static float Delta();
    static float UnscaledDelta() { return World::kStepSeconds; }
    static double Now() { return World::Current()._now; }
    static double UnscaledNow() { return Frame() * World::kStepSeconds; }
    static std::int64_t Frame() { return World::Current()._frame; }
    static float Scale() { return World::Current()._timeScale; }
    static void SetScale(float scale) { World::Current()._timeScale = scale; }
};

}  // namespace Engine
