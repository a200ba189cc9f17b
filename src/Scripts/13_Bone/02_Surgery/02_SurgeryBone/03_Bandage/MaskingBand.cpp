/*
 * Gives a strip its picture and a mask cut from the same sprite, then ties the mask to the roll,
 * which drags it along and destroys it when the pass ends.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/MaskingBand.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

REGISTER_COMPONENT(MaskingBand);

void MaskingBand::Describe(Fields<MaskingBand>& fields) { REQUIRED_FIELDS(spriteOrder); }

void MaskingBand::OnCreate() {
    _bandageSr = GetComponent<SpriteRenderer>();
    _bandSm = Object().Child(0).GetComponent<SpriteMask>();
}

void MaskingBand::InitBand(std::string_view spriteName) {
    UISetter::SetSprite(_bandageSr, MasterScene::Current()->GetSpriteAtlas(), spriteName);
    _bandageSr->sortingOrder = spriteOrder;
    _bandSm->sprite = _bandageSr->sprite;
    _bandSm->alphaCutoff = 0;
    // An order of 4 gives 3 to 4, so each strip needs an order of its own.
    _bandSm->SetRange(spriteOrder - 1, spriteOrder);
}

void MaskingBand::StickToRollBand(RollBand& roll) {
    roll.currStickMask = &_bandSm->Object();
    _bandSm->SetParent(roll);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
