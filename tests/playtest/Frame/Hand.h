#pragma once

#include "Engine/Input/ScriptedPointer.h"
#include "Frame/Gesture.h"
#include "Module/Input/Scripts/UserInput.h"

namespace Playtest {

// Carries out one gesture as pointer events, a frame at a time.
class Hand {
public:
    // Presses. The gesture must be one that can be done now.
    Hand(Gesture gesture, bool isFinger);
    // Lets go.
    ~Hand() { _pointer.Release(); }

    // After each step: posts the next move, or answers false when it is time to let go.
    bool Advance();
    bool IsHalfway() const;
    // It has brought what it moves to its first target.
    bool HasArrived() const { return _leg > 0 || _secondsThere.has_value(); }
    // What it is going to, or working at, now.
    const Spot& Anchor() const { return _anchor; }
    // Where the finger was still to go, leg by leg, when it let go early.
    std::vector<Vec2> WayLeft() const;
    Vec2 Position() const { return _pointer.Position(); }

private:
    void NoteWhatWasTaken();
    bool IsCutShort() const;
    void FollowLeg(const Gesture::Leg& leg);
    Vec2 PartPosition() const;

    Gesture _gesture;
    ScriptedPointer _pointer;
    int _frames = 0;
    int _framesAtRest = 0;
    Ref<Brelo::Module::Input::UserInput> _held;
    bool _tookHold = false;
    // From the part to the finger, when it was picked up.
    Vec2 _grip;

    size_t _leg = 0;
    Spot _anchor;
    Vec2 _anchorPoint;
    float _legDistance = 0;
    float _approachSeconds = 0;
    std::optional<float> _secondsThere;
    float _legProgress = 0;
};

}  // namespace Playtest
