/*
 * Chooses the next gesture of the cure by trying the steps in turn and returning the first that
 * applies. Filling and injecting share WorkPlunger, which needs an owner with a stick and a goal
 * position.
 */
#include "Players/CurePlayer.h"

#include "Scripts/99_Cure/Band.h"
#include "Scripts/99_Cure/Syringe.h"
#include "Scripts/99_Cure/SyringeReady.h"

namespace Playtest {

using namespace Pomuru_Vetaria::Scripts::_99_Cure;

namespace {

// A slow stroke from the plunger, the way that it has to go.
Gesture WorkPlunger(std::string step, const auto& owner) {
    if (!owner || !CanTouch(owner->syringeStick)) return Watch();
    // Only the direction comes from the goal; the length is fixed. With way (0, -1) and a handle
    // at (2, 3), the stroke ends at (2, 1.8).
    const Vec2 way = normalize(owner->goalPosition->Position() - owner->syringeStick->Position());
    const Vec2 handle = owner->syringeStick->TouchCollider()->Bounds().Center();
    return Drag(std::move(step), owner->syringeStick).ByFinger().To(handle + way * 1.2f).Speed(1.5f);
}

}  // namespace

Gesture PlayCure(const Errand&) {
    const Ref<WoundPoint> wound = Find<WoundPoint>();
    if (const Gesture fill = WorkPlunger("fill syringe", Find<SyringeReady>())) return fill;
    // This comes before the carrying below, as both look for a Syringe: once its stick can be
    // touched, it is pushed and not dragged.
    if (const Gesture inject = WorkPlunger("inject", Find<Syringe>())) return inject;
    if (const auto syringe =
            Find<Syringe>([](Syringe& found) { return found.grabInput->IsEnabled() && CanTouch(found); })) {
        return Drag("bring syringe", syringe).By(syringe->reactCollider2D).To(wound).Stay(0.3f);
    }
    if (const auto plaster = FindTouchable<Band>()) return Drag("stick plaster", plaster).To(wound);
    return Watch();
}

REGISTER_PLAYER(PlayCure, "99.Cure");

}  // namespace Playtest
