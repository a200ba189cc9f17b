/*
 * Fits the shared breathing mask to the stomach table. It supplies the straps' places and
 * pictures, and once the mask is fastened it plays the effect and sound and hands over to the
 * activity, which goes on to the X-ray.
 */
#include "Scripts/11_Stomach/03_Stomach/StomachOxygenMask.h"

#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

REGISTER_COMPONENT(StomachOxygenMask);

void StomachOxygenMask::Describe(Fields<StomachOxygenMask>& fields) { fields.Base<BreathingMask>(); }

void StomachOxygenMask::OnFastened() {
    SpawnParticle(kOnTarget, Position());
    PlaySound("stomach_3_respirator");
    if (const Ref<StomachActivity> activity = CurrentActivity<StomachActivity>()) activity->SetAnimalMaskAnimFlow();
}

Vec2 StomachOxygenMask::StrapPlace(size_t strap, bool fastened) const {
    // A fastened strap sits where the breed's face needs it; a loose one has the same place for
    // both breeds.
    return Mirrored(fastened ? _localMaskStringPos[BreedIndex()] : _localMaskStringOffPos, strap);
}

const Asset<Atlas>& StomachOxygenMask::StrapAtlas() const { return StomachMasterScene::instance->surgeryAtlas; }

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
