/*
 * Picks the next gesture for the scenes registered as "98.Hospitalize". While a syringe is found,
 * only its two drags are offered; otherwise the bags and the oxygen button are. Nothing is
 * remembered between calls, so each one decides anew from what Find gives.
 */
#include "Frame/Player.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/EatAnimalMouth.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/EatSyringe.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/EmptyLingerPack.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/LingerPack.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/OxygenGaugeController.h"

namespace Playtest {
namespace {

using namespace Pomuru_Vetaria::Scripts;
using namespace _98_Hospitalize::_01_Hospitalize;

Gesture PlayWard(const Errand&) {
    if (const auto syringe = Find<EatSyringe>()) {
        // The goal is relative to where the stick is now: from (1, 1) it is (-2, 1.8).
        const Vec2 push = syringe->syringeStickInput->Position() + Vec2(-3, 0.8f);
        return FirstOf({
            Drag("push plunger", syringe->syringeStickInput).ByFinger().To(push).Speed(3),
            Drag("syringe to mouth", syringe).By(syringe->reactCollider2D).To(Spot::OriginOf(Find<EatAnimalMouth>())),
        });
    }
    return FirstOf({
        Drag("bin empty bag", Find<EmptyLingerPack>()).To(Find<TrashBox>()),
        Drag("hang new bag", Find<LingerPack>()).To(Named("hook")),
        Hold("hold oxygen button", Find<OxygenGaugeController>(), 2.2f),
    });
}

REGISTER_PLAYER(PlayWard, "98.Hospitalize");

}  // namespace
}  // namespace Playtest
