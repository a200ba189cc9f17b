#pragma once

#include <random>

#include "Frame/Gesture.h"

namespace Playtest {

// A back or home button, or anything at or under an object with the tag "exit".
bool IsWayOut(const GameObject& object);

// Makes up taps, drags and holds, half of them on things that take presses. It has its own source of chance, so that
// it does not draw on the game's.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : _chance(seed) {}

    // These three never press a way out, unless it may leave.
    Gesture NextGesture() { return GestureAt(NextPress()); }
    Gesture GestureAt(std::optional<Vec2> screenPoint);
    std::optional<Vec2> NextPress();

    Vec2 AnyPoint();
    bool Chance(float likelihood) { return Between(0, 1) < likelihood; }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_chance); }

    bool mayLeave = false;

private:
    bool Spares(Vec2 screenPoint) const;

    std::mt19937 _chance;
};

}  // namespace Playtest
