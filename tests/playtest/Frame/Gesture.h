#pragma once

#include "Frame/Spot.h"

namespace Playtest {

// One press, what the finger does while it is down, and the release. Lengths are world units.
// Drag("wipe", tissue).By(tissue->tip).To(sore).Rub({1, 0.5f}, 3)
struct Gesture {
    // Goes to the anchor, then follows it for some time at an offset.
    struct Leg {
        std::optional<Spot> anchor;
        float seconds = 0;
        std::function<Vec2(float seconds)> offset = [](float) { return Vec2(); };
    };

    // What is to land on the targets: this object's position, or that spot. Unless given, it is the position of the
    // thing that is dragged, or the finger when nothing follows it.
    Gesture& By(ObjectRef object) { return By(Spot::OriginOf(object)); }
    Gesture& By(std::same_as<Spot> auto spot) { return Set(part, spot); }
    Gesture& ByFinger() { return Set(byFinger, true); }

    // Follows a target that moves.
    Gesture& To(Spot target);
    Gesture& Along(const std::vector<Vec2>& worldPoints);
    // Row by row over all of a world rectangle.
    Gesture& Over(Rect area, float rowGap = 0.3f);
    // These stay with the last target, or where the finger came down.
    Gesture& Stay(float seconds);
    Gesture& Rub(Vec2 size, float seconds);
    // Anticlockwise, or clockwise for a negative number of turns; a turn a second.
    Gesture& Circle(float radius, float turns);

    // Lets go as soon as this holds. A child also lets go when the game takes the thing out of its hand, unless told
    // to keep holding.
    Gesture& Until(std::function<bool()> condition) { return Set(isOver, std::move(condition)); }
    Gesture& KeepHolding() { return Set(keepHolding, true); }
    Gesture& Speed(float unitsPerSecond) { return Set(speed, unitsPerSecond); }
    // The game goes on without it, as with a skip button, so --idle does not hold that against the step.
    Gesture& Optional() { return Set(optional, true); }

    // It can be done now: what it presses can be touched, and its first target is there. Otherwise it is a wait.
    explicit operator bool() const;

    // Names the step of the game that it belongs to.
    std::string step;
    Spot grab;
    std::vector<Leg> legs;
    std::optional<Spot> part;
    std::function<bool()> isOver;
    float speed = 6;
    bool byFinger = false;
    bool keepHolding = false;
    bool optional = false;

private:
    Gesture& Set(auto& field, auto value) {
        field = std::move(value);
        return *this;
    }
};

Gesture Tap(std::string step, Spot target);
Gesture Hold(std::string step, Spot target, float seconds);
Gesture Drag(std::string step, Spot thing);
// Nothing to do just now.
Gesture Watch(std::string step = "");
// The first that can be done now, or else a wait.
Gesture FirstOf(std::initializer_list<Gesture> gestures);

}  // namespace Playtest
