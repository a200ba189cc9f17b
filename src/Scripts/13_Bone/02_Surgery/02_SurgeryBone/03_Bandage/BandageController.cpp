/*
 * Dresses the leg and its strips for the patient, brings in the splints and the roll, then deals
 * out one strip's mask for each pass. RollBand asks for the next through SetMaskParent when a pass
 * ends, and _currIndex remembers how many have gone.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/BandageController.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/MaskingBand.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/RollBand.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

REGISTER_COMPONENT(BandageController);

void BandageController::Describe(Fields<BandageController>& fields) {
    REQUIRED_FIELDS(animalFoot, fixerBundle, bandageLineBundle, rollBand);
    SCENE_METHODS(StartBandage);
}

// The index counts from 0. ExpectPictures and OnFirstFrame both take their names from here, so
// they ask for the same pictures.
std::string BandageController::StripName(int index) {
    return ForPatient("surgery_n_bandage_line_{0}_") + std::to_string(index);
}

void BandageController::OnFirstFrame() {
    UISetter::SetSprite(animalFoot, MasterScene::Current()->GetSpriteAtlas(), ForPatient(kFootName));
    for (int i = 0; i < bandageLineBundle->ChildCount(); ++i) {
        bandageLineBundle->Child(i).GetComponent<MaskingBand>()->InitBand(StripName(i));
    }
}

void BandageController::ExpectPictures() const {
    const Asset<Atlas>& atlas = MasterScene::Current()->GetSpriteAtlas();
    UISetter::ExpectSprite(atlas, ForPatient(kFootName), true);
    for (int i = 0; i < bandageLineBundle->ChildCount(); ++i) UISetter::ExpectSprite(atlas, StripName(i), true);
}

Routine BandageController::CStartBandage() {
    co_await Seconds(0.5f);
    PlaySound("bone_6_support_appear");
    co_await Tweens::LocalMoveX(fixerBundle, 0, 0.5f).SetEase(Ease::OutBack);
    PlaySound("narr_vet_62");
    // The roll has to be in place first, since the mask is tied to it where it stands.
    co_await rollBand->In();
    SetMaskParent(false);
}

void BandageController::SetMaskParent(bool scaleEvent) {
    if (!scaleEvent) return ChangeRollMask();
    UISetter::BounceScaleEvent(this, Vec2(0.03f, 0.01f), 0.3f).OnComplete(this, &BandageController::ChangeRollMask);
}

void BandageController::ChangeRollMask() {
    // The fifth pass asks too: with five strips the index is then 5, and nothing is handed over.
    if (_currIndex >= bandageLineBundle->ChildCount()) return;
    bandageLineBundle->Child(_currIndex++).GetComponent<MaskingBand>()->StickToRollBand(*rollBand);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
