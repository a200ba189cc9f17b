/*
 * Builds the gestures that several departments need, with the checks and the ordering of places
 * that go with them. Aim, Listen and Stroke only describe a gesture from what is in the scene now;
 * Listen and Stroke give Watch when their object isn't there.
 */
#include "Frame/Treatment.h"

#include <numeric>

#include "Scripts/Common/PixelSurface.h"
#include "Scripts/Common/Stethoscope.h"

namespace Playtest {

bool IsLive(Component& target) {
    const Ref<Collider> collider = target.GetComponent<Collider>();
    return collider && collider->IsRunning() && (!collider->Body() || collider->Body()->IsSimulated());
}

std::vector<size_t> NearestFirst(Vec2 start, const std::vector<Vec2>& places) {
    std::vector<size_t> left(places.size()), order;
    std::iota(left.begin(), left.end(), size_t(0));
    // From 0 with places at 5, 1 and 2 it picks 1, then 2, then 5, and returns the indices {1, 2,
    // 0}. On a tie the lower index wins.
    for (Vec2 here = start; !left.empty(); here = places[order.back()]) {
        const auto nearest =
            std::ranges::min_element(left, {}, [&](size_t one) { return distance(here, places[one]); });
        order.push_back(*nearest);
        left.erase(nearest);
    }
    return order;
}

Gesture Aim(const std::string& step, Ref<GrabObjectBase> tool, Spot target) {
    Gesture drag = Drag(step, tool).To(target);
    return tool && tool->reactCollider2D ? drag.By(tool->reactCollider2D) : drag;
}

// The first place shows once the chest piece is taken.
Gesture Listen() {
    const auto chestPiece = FindTouchable<StethoChestPiece>();
    if (!chestPiece) return Watch();
    if (const auto point = Find<StethoTouchPoint>()) return Drag("listen", chestPiece).To(point);
    const Ref<GameObject> first = chestPiece->touchPoints.at(0);
    // The place is passed as a function so that it is read afresh each time the goal is asked for.
    return Drag("listen", chestPiece).To([first] { return first->Position(); });
}

Gesture Stroke(const std::string& step, ObjectRef tool) {
    const auto surface = Find<PixelSurface>([tool](PixelSurface& one) {
        return tool && one.IsTouchEnable() && one.brushPosition && one.brushPosition->IsUnder(*tool);
    });
    if (!surface) return Watch();
    // Rows 1.3 radii apart overlap, as the brush is 2 radii wide, so no strip is left between
    // them.
    const float rowGap = 1.3f * surface->brushRadius / kPixelsPerUnit;
    const auto isDone = [surface] { return !surface || !surface->IsTouchEnable(); };
    return Drag(step, tool)
        .By(surface->brushPosition)
        .Over(surface->Display()->Bounds(), rowGap)
        .Speed(3)
        .Until(isDone);
}

}  // namespace Playtest
