/*
 * Offers the gestures of the cold department in a fixed order, rebuilt on each call from what can
 * be found then, and lets FirstOf choose. The errand's counts steer two of the steps: which
 * nostril to rinse, and whether to tap the uvula.
 */
#include "Frame/Treatment.h"
#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/Thermometer.h"
#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScope.h"
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseMask.h"
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseSuction.h"
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseTube.h"
#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteria.h"

namespace Playtest {
namespace {

using namespace _15_Cold;
using namespace _01_ColdCare;

// To the end of the snot that hangs down now.
Gesture Suck() {
    const auto suction = FindTouchable<_03_Nose::NoseSuction>();
    // The enabled area is the one in use, and its first child is the target.
    const auto snot = Find<BoxCollider>(
        [](BoxCollider& area) { return area.IsEnabled() && area.Object().name.starts_with("snotArea"); });
    return suction && snot ? Drag("suck", suction).By(suction->reactCollider2D).To(Spot(snot->Object().Child(0)))
                           : Watch();
}

Gesture Rinse(const Errand& errand) {
    const auto tube = FindTouchable<_03_Nose::NoseTube>();
    // An even count takes rinseArea_0 and an odd one rinseArea_1, so counts 0, 1, 2 alternate
    // between the two.
    const ObjectRef nostril = Named(errand.Count("rinse") % 2 ? "rinseArea_1" : "rinseArea_0");
    return tube ? Drag("rinse", tube).By(tube->reactCollider2D).To(nostril).Stay(4) : Watch();
}

Gesture PlayCold(const Errand& errand) {
    // Looked up before the list because the functions below read the mark and the guide line
    // through these, each time the goal is asked for.
    const auto thermometer = FindTouchable<_01_Thermometer::Thermometer>();
    const auto mask = FindTouchable<_03_Nose::NoseMask>();
    return FirstOf({
        // The mark shows only once the thermometer is taken.
        thermometer ? Aim("thermometer", thermometer, [thermometer] { return thermometer->touchPoint->Position(); })
                    : Watch(),
        Tap("stethoscope", FindTouchable<_02_StethoScope::StethoScope>()),
        Listen(),
        mask ? Drag("mask", mask).To([mask] { return mask->guideLineSr->Position(); }) : Watch(),
        Suck(),
        Rinse(errand),
        errand.Count("uvula") == 0 ? Tap("uvula", Named("uvula")).Optional() : Watch(),
        Tap("germ", FindTouchable<_02_ColdBacteria::ColdBacteria>()),
    });
}

REGISTER_PLAYER(PlayCold, "_cold");

}  // namespace
}  // namespace Playtest
