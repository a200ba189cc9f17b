/*
 * Moves touch number 1 through one phase per call: Began, then Moved until its time is up, then
 * Ended or Cancelled. An empty _position means that the finger is up.
 */
#include "Frame/SecondFinger.h"

#include "Engine/Input/Input.h"

namespace Playtest {

void SecondFinger::Advance(bool mayPress) {
    constexpr int kFinger = 1;
    constexpr float kPixelsPerStep = 12;
    const double now = Time::UnscaledNow();
    if (now < _changeAt) {
        if (!_position) return;
        _position = MoveTowards(*_position, _goal, kPixelsPerStep);
        Input::PostTouch(kFinger, TouchPhase::Moved, *_position);
    } else if (_position) {
        Input::PostTouch(kFinger, _monkey.Chance(0.2f) ? TouchPhase::Cancelled : TouchPhase::Ended, *_position);
        _position.reset();
        _changeAt = now + _monkey.Between(0, 2);
    } else if (mayPress && (_position = _monkey.NextPress())) {
        Input::PostTouch(kFinger, TouchPhase::Began, *_position);
        _goal = _monkey.Chance(0.5f) ? _monkey.AnyPoint() : *_position;
        _changeAt = now + _monkey.Between(0, _monkey.Chance(0.6f) ? 0.2f : 2);
    }
}

}  // namespace Playtest
