#pragma once

namespace Engine {

// Turns real time into a number of fixed steps, on a display of any rate.
class StepClock {
public:
    // After a longer stall the game falls behind rather than racing.
    static constexpr int kMaxCatchUp = 5;

    int StepsFor(double elapsedSeconds);
    double SecondsToNextStep() const;

private:
    // In steps. Starting halfway keeps the jitter of a 60 Hz display from giving frames of no step and of two.
    double _owed = 0.5;
};

}  // namespace Engine
