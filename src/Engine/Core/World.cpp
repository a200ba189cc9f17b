/*
 * Drives the game in steps: each one advances the clock, runs every system through the phases in
 * order, and repeats the fixed and contact phases as often as the time owed requires. One world
 * may exist at a time, and it owns the states handed to Adopt. Exceptions from a system are
 * logged, so the others still run.
 */
#include "Engine/Core/World.h"

#include <stdexcept>

#include "Engine/Core/Timings.h"

namespace Engine {
namespace {
World* current = nullptr;

// Indexed by the phase's number, so the order must match the Phase enumeration.
constexpr std::string_view kPhaseNames[] = {"input",       "scenes", "fixed",    "contacts",     "pointers",
                                            "deliveries",  "update", "routines", "tweens",       "skeletons",
                                            "late update", "layout", "audio",    "end of frame", "destruction"};
}  // namespace

World::World() {
    if (current) throw std::logic_error("a world exists already");
    current = this;
}

World::~World() {
    for (size_t i = 0; i < _systems.size(); ++i) Log::Guarded([&] { _systems[i]->Shutdown(); });
    // States go newest first. Each one's entry is nulled before its destructor runs, at the end of
    // the loop's body, so nothing finds it half destroyed.
    while (!_owned.empty()) {
        std::shared_ptr<void> last = std::move(_owned.back());
        _owned.pop_back();
        std::ranges::replace(_states, last.get(), nullptr);
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

size_t World::NextStateIndex() {
    static size_t next = 0;
    return next++;
}

void World::Adopt(size_t index, std::shared_ptr<void> state) {
    _states.resize(std::max(_states.size(), index + 1));
    _states[index] = state.get();
    _owned.push_back(std::move(state));
}

void World::Step() {
    ++_frame;
    _now += kStepSeconds * _timeScale;
    Run(Phase::Input);
    Run(Phase::Scenes);

    _inContactStep = true;
    // Leftover time carries over to the next step: with contact steps of 0.02 s, a debt of 0.05
    // would run two and keep 0.01. The small tolerance stops rounding from putting off a step that
    // is due.
    for (_contactDebt += kStepSeconds * _timeScale; _contactDebt > kContactSeconds - 1e-9;
         _contactDebt -= kContactSeconds) {
        Run(Phase::Fixed);
        Run(Phase::Contacts);
    }
    _inContactStep = false;

    for (int phase = int(Phase::Pointers); phase <= int(Phase::Destruction); ++phase) Run(Phase(phase));
}

void World::Run(Phase phase) {
    const Timings::Part part(kPhaseNames[int(phase)]);
    for (size_t i = 0; i < _systems.size(); ++i) Log::Guarded([&] { _systems[i]->Step(phase); });
    // Not raised after the fixed and contact phases, however often they run.
    if (!_inContactStep) phaseEnded();
}

void World::SetPaused(bool paused) {
    // The new value is stored before listeners hear of it, and setting the same value again raises
    // nothing.
    if (std::exchange(_paused, paused) != paused) pauseChanged(paused);
}

float Time::Delta() {
    const World& world = World::Current();
    // Inside contact steps the time scale does not shorten the delta; it changes how many of them
    // run.
    return world._inContactStep ? World::kContactSeconds : World::kStepSeconds * world._timeScale;
}

}  // namespace Engine
