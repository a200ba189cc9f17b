/*
 * Turns a gesture into pointer moves. The constructor presses, each Advance moves the finger on by
 * one frame, and the destructor releases. The first Advance notes what the game took hold of, and
 * the legs then run one by one, each with an approach and a time at its target. Positions are in
 * pixels, so lengths from the gesture are multiplied by the pixels per unit.
 */
#include "Frame/Hand.h"

#include "Engine/Graphics/Screen.h"
#include "Module/Input/Scripts/InputManager.h"

namespace Playtest {
namespace {

using Brelo::Module::Input::InputManager;

// After the press and before the release; long enough for a contact step.
constexpr int kRestFrames = 3;
constexpr float kArrivalUnits = 0.02f;
// How far the finger runs on when what it drags is held back.
constexpr float kMaxSlipUnits = 1.5f;

}  // namespace

Hand::Hand(Gesture gesture, bool isFinger) : _gesture(std::move(gesture)), _pointer(isFinger) {
    _pointer.Press(_gesture.grab.TouchPoint().value());
}

bool Hand::Advance() {
    if (++_frames == 1) NoteWhatWasTaken();
    if (_frames < kRestFrames) return true;
    if (IsCutShort()) return false;
    // A tap has no legs and gets here on the third call; it stays down for three calls and lets go
    // on the sixth.
    if (_leg == _gesture.legs.size()) return ++_framesAtRest <= kRestFrames;
    FollowLeg(_gesture.legs[_leg]);
    return true;
}

void Hand::NoteWhatWasTaken() {
    const auto pressed = InputManager::Instance().CurrentTarget();
    if (pressed && _gesture.grab.Object() && pressed->Object().IsUnder(*_gesture.grab.Object())) {
        _held = pressed;
        _tookHold = true;
        if (!_gesture.part && pressed->useDrag) _gesture.By(pressed);
    }
    // Comes after the part is chosen, since PartPosition depends on it. Without a part the grip is
    // zero.
    _grip = Position() - PartPosition();
    _anchor = Spot::Pixel(_anchorPoint = PartPosition());
}

bool Hand::IsCutShort() const {
    // _tookHold tells a thing that is gone from one that was never held, as _held is empty in both
    // cases.
    const bool takenAway = _tookHold && (!_held || InputManager::Instance().CurrentTarget() != _held);
    return (takenAway && !_gesture.keepHolding) || (_gesture.isOver && _gesture.isOver());
}

Vec2 Hand::PartPosition() const {
    return _gesture.part && !_gesture.byFinger ? _gesture.part->OnScreen().value_or(Position()) : Position();
}

void Hand::FollowLeg(const Gesture::Leg& leg) {
    const float unit = PixelsPerUnit();
    if (leg.anchor) _anchor = *leg.anchor;
    // A target that leaves the screen keeps its last known place.
    _anchorPoint = _anchor.OnScreen().value_or(_anchorPoint);
    if (_secondsThere) *_secondsThere += World::kStepSeconds;
    const Vec2 target = _anchorPoint + leg.offset(_secondsThere.value_or(0)) * unit;

    // When the part lags behind, the finger runs ahead to pull it along, but by no more than the
    // slip allowed.
    const Vec2 grip = MoveTowards(_grip, Position() - PartPosition(), kMaxSlipUnits * unit);
    const Vec2 aim = glm::clamp(target + grip, Vec2(1), Screen::Size() - 1.0f);
    // Three times as fast once there, to keep up with a rub or a circle.
    const float stride = _gesture.speed * unit * World::kStepSeconds * (_secondsThere ? 3 : 1);
    const float remaining = distance(Position(), aim);
    _pointer.MoveTo(MoveTowards(Position(), aim, stride));

    if (!_secondsThere) {
        if (_approachSeconds == 0) _legDistance = remaining;
        _approachSeconds += World::kStepSeconds;
        // Something stuck must not hold up the gesture for good. A way of 12 units at speed 6
        // should take 2 s and is given 6; after that it counts as arrived.
        const bool givesUp = _approachSeconds > 2 + 2 * _legDistance / (_gesture.speed * unit);
        const bool isFollowed = _gesture.part && !_gesture.byFinger;
        // A part may trail behind the finger, so it gets some frames to settle on the last target.
        const bool mustSettle = isFollowed && _leg + 1 == _gesture.legs.size() && _legProgress < 1;
        _legProgress = remaining <= stride ? 1 : 1 - remaining / std::max(_legDistance, stride);
        if (givesUp || remaining <= (mustSettle ? kArrivalUnits * unit : stride)) _secondsThere = 0;
    }
    // A leg without seconds ends in the same call in which it arrives.
    if (_secondsThere && *_secondsThere >= leg.seconds) {
        ++_leg;
        _secondsThere.reset();
        _approachSeconds = _legProgress = 0;
    }
}

std::vector<Vec2> Hand::WayLeft() const {
    std::vector<Vec2> points;
    for (size_t leg = _leg; leg < _gesture.legs.size(); ++leg) {
        const auto& anchor = _gesture.legs[leg].anchor;
        // The grip is added because the targets are for the part, and the finger is beside it.
        if (const auto point = anchor ? anchor->OnScreen() : std::nullopt) points.push_back(*point + _grip);
    }
    return points;
}

bool Hand::IsHalfway() const {
    // A long rub often ends early, when its work is done.
    constexpr float kLongEnough = 0.7f;
    const size_t middle = _gesture.legs.size() / 2;
    if (_frames < kRestFrames || _leg < middle) return false;
    if (_leg > middle || _gesture.legs.empty()) return true;
    const float seconds = _gesture.legs[_leg].seconds;
    // A rub of 3 s is halfway after 0.7 s, and a stay of 1 s after 0.5. Before arrival
    // _secondsThere is empty, which compares as less than any number.
    return seconds > 0 ? _secondsThere >= std::min(seconds / 2, kLongEnough) : _legProgress >= 0.6f;
}

}  // namespace Playtest
