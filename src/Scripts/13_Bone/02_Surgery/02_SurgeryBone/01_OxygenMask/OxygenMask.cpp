/*
 * Gives the bone patient's mask its fastening effects and strap places, and tells
 * SurgeryBoneActivity to change the animal's animation once the mask is on.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/01_OxygenMask/OxygenMask.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"
#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask {

REGISTER_COMPONENT(OxygenMask);

void OxygenMask::Describe(Fields<OxygenMask>& fields) {
    fields.Base<BreathingMask>();
    OPTIONAL_FIELDS(appearSoundKey, maskReturnSoundKey);
}

void OxygenMask::OnFastened() {
    PlaySound("bone_3_respirator");
    SpawnParticle(kOnTarget, Position());
    CurrentActivity<SurgeryBoneActivity>()->SetAnimalMaskAnimFlow();
}

Vec2 OxygenMask::StrapPlace(size_t strap, bool fastened) const {
    // The loose place is shared, while the fastened one depends on the breed: index 1 gives
    // {1.028, 0.282}. The table has two entries and the index is unchecked, so BreedIndex must be
    // 0 or 1.
    return Mirrored(fastened ? _localMaskStringPos[BreedIndex()] : _localMaskStringOffPos, strap);
}

const Asset<Atlas>& OxygenMask::StrapAtlas() const { return BoneMasterScene::instance->surgeryAtlas; }

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_01_OxygenMask
