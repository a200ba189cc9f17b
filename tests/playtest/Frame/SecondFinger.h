#pragma once

#include "Frame/Monkey.h"

namespace Playtest {

// The other hand. It taps, rests and wanders whatever the first is doing, and stays down when the scene changes.
class SecondFinger {
public:
    explicit SecondFinger(std::uint32_t seed) : _monkey(~seed) {}

    // Before each step.
    void Advance(bool mayPress);

private:
    Monkey _monkey;
    std::optional<Vec2> _position;
    Vec2 _goal;
    // When it next comes down or lifts.
    double _changeAt = 0;
};

}  // namespace Playtest
