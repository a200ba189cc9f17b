/*
 * Scripts the cooling of the hurt leg as two routines with the player's turn between them.
 * COpening shows the patient, zooms in and brings the popup and the helping hand; LegIcing later
 * calls EndIcing, which closes the popup, lets the doctor speak and moves on to the surgery lamps.
 */
#include "Scripts/13_Bone/01_Heat/BoneHeatActivity.h"

#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

REGISTER_COMPONENT(BoneHeatActivity);

void BoneHeatActivity::Describe(Fields<BoneHeatActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(boneAnimalSkelAnim, pomuTalkBalloon, zoomObject, coldPopup, supportHand);
    SCENE_METHODS(EndIcing);
}

void BoneHeatActivity::OnCreate() {
    ActivityBase::OnCreate();
    // The sprite is looked up by the object's own name, so renaming the object in the scene
    // changes which picture it asks for.
    UISetter::SetSprite(zoomObject, BoneMasterScene::instance->cureAtlas, zoomObject->name);
}

Routine BoneHeatActivity::COpening() {
    PlaySound(ForPatient("bone_1_{0}_sick"));
    coldPopup->InitPopup(activityAtlas);
    coldPopup->InitPopup(BoneMasterScene::instance->cureAtlas);
    supportHand->Init(this);
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(boneAnimalSkelAnim);
    boneAnimalSkelAnim->Loop(fmt::format(_heatAnimNameBase, _idle01));
    co_await Seconds(1);
    // Not awaited, so the shift and the zoom run together over the same half second.
    Tweens::MoveX(zoomObject, 0.9f, 0.5f);
    co_await Tweens::Scale(zoomObject, 1.2f, 0.5f);
    co_await Seconds(0.5f);
    coldPopup->PopUp();
    PlaySound("narr_vet_59");
    supportHand->In();
}

Routine BoneHeatActivity::CEndIcing() {
    boneAnimalSkelAnim->Loop(fmt::format(_heatAnimNameBase, _idle02));
    co_await coldPopup->PopOut();
    co_await Seconds(0.5f);
    PlaySound("bone_1_pomu_appear");
    co_await Tweens::Scale(pomuTalkBalloon, 1, 0.2f).SetEase(Ease::OutBack);
    pomuTalkBalloon->Loop("talk");
    co_await PlaySoundAndWait("narr_vet_27");
    BoneMasterScene::instance->MoveToSurgeryLight();
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
