#include "Engine/Host/StepClock.h"

#include "Engine/Core/World.h"

namespace Engine {

int StepClock::StepsFor(double elapsedSeconds) {
    // A display that is nearly in time with the game is taken to be so exactly, or the two would beat.
    constexpr double kInTime = 0.03;
    const double elapsed = elapsedSeconds / World::kStepSeconds;
    _owed += std::abs(elapsed - 1) < kInTime ? 1 : elapsed;
    const double due = std::floor(_owed);
    _owed -= due;
    return static_cast<int>(std::min<double>(due, kMaxCatchUp));
}

double StepClock::SecondsToNextStep() const { return (1 - _owed) * World::kStepSeconds; }

}  // namespace Engine
