/*
 * Fixes a dropped egg to the seat by hanging it under eggPoint at local zero, with a sound, a
 * particle and a bounce.
 */
#include "Scripts/95_EggBirth/01_SortEgg/EggSeat.h"

#include "Scripts/95_EggBirth/EggBirthActivity.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg {

REGISTER_COMPONENT(EggSeat);

void EggSeat::Describe(Fields<EggSeat>& fields) { REQUIRED_FIELDS(eggPoint); }

void EggSeat::EggOnSeat(GameObject& egg) {
    egg.SetParent(eggPoint);
    egg.SetLocalPosition({});
    // A filled seat gives up its collider.
    _seatCol->SetEnabled(false);
    PlaySound("birth_5_egg_stick");
    SpawnParticle(kSeated, Position() + Vec2(0, 1));
    UISetter::BounceScaleEvent(this, {0.2f, 0.1f}, 0.5f);
}

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg
