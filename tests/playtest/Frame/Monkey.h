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

    // Never presses a way out.
    Gesture NextGesture();
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_chance); }

private:
    Vec2 AnyPoint();

    std::mt19937 _chance;
};

}  // namespace Playtest
