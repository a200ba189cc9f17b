#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Playtest {

using namespace Engine;

// A place on the screen, which may move: a world point, a function that gives one, or an object or component. For an
// object it is the middle of its collider or UI rectangle, or else its position.
class Spot {
public:
    Spot() = default;
    Spot(Vec2 worldPoint);
    template <std::convertible_to<ObjectRef> Thing>
    Spot(Thing&& thing) {
        if constexpr (std::convertible_to<Thing, const Component*>) _component = static_cast<const Component*>(thing);
        Follow(thing);
    }
    template <std::invocable Function>
    Spot(Function worldPoint) : _locate([worldPoint] { return Spot(Vec2(worldPoint())).OnScreen(); }) {}

    // The object's own position, whatever its collider.
    static Spot OriginOf(ObjectRef object);
    // Stays where it is on the screen when the camera moves, and can be pressed whatever lies there.
    static Spot Pixel(Vec2 screenPoint);
    // Shifted by world units.
    Spot operator+(Vec2 offset) const;

    // Nothing when its object is gone or switched off.
    std::optional<Vec2> OnScreen() const { return _locate ? _locate() : std::nullopt; }
    // Where a press would reach it now, if anywhere.
    std::optional<Vec2> TouchPoint() const;
    GameObject* Object() const { return _object; }
    // The collider that stands for it, as the game names it in its debug line of what is in view, and the middle of its
    // box in window pixels from the top left; nothing for a control, a point or an object without a running collider.
    std::optional<std::pair<std::string, Vec2>> SeenAs() const;

private:
    void Follow(ObjectRef object);

    std::function<std::optional<Vec2>()> _locate;
    bool _isPixel = false;
    ObjectRef _object;
    Ref<const Component> _component;
    // What it is on or beside, whatever its place.
    ObjectRef _named;
};

// Screen pixels to a world unit.
float PixelsPerUnit();
// It is on the screen, it takes presses, and nothing is in the way.
inline bool CanTouch(const Spot& spot) { return spot.TouchPoint().has_value(); }
// Its picture shows: the middle of it is on the screen and, for a picture drawn only inside masks, inside one.
bool IsSeen(const GameObject& object);
// Every button and world target that can be touched now.
std::vector<Ref<GameObject>> Touchables();
// A transition or a popup takes every press.
bool IsScreenCovered();

}  // namespace Playtest
