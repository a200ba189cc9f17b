/*
 * Runs the listening check from its opening to the move to the operating table. The opening
 * dresses both views of the patient, then brings in the popup and the hand. After that the
 * activity waits until the stethoscope starts CEndStethoCheck, which closes the popup, lets the
 * balloon talk and changes the scene.
 */
#include "Scripts/11_Stomach/01_Check/StomachCheckActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

REGISTER_COMPONENT(StomachCheckActivity);

void StomachCheckActivity::Describe(Fields<StomachCheckActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(stomachAnimalSkelAnim, cureBack, stethoPopUpAnimal, stethoPopUpAnimalAssets, supportHand,
                    stethoPopup, pomuTalkBalloon);
    SCENE_METHODS(EndStethoCheck);
}

Routine StomachCheckActivity::COpening() {
    const Asset<Atlas>& cureAtlas = StomachMasterScene::instance->cureAtlas;
    // The sprite is looked up by the object's own name, so renaming the object changes the picture
    // asked for.
    UISetter::SetSprite(cureBack, cureAtlas, cureBack->Object().name);
    supportHand->Init(this);
    stethoPopup->InitPopup(activityAtlas);
    stethoPopup->InitPopup(cureAtlas);

    GameData::Instance().InitializeCureAnimalSkeletonAnimation(stomachAnimalSkelAnim);
    // The breed index picks the rig, and at() throws if the list has no entry for it.
    ActivityBase::InitializeSkeletonAnimation(stethoPopUpAnimal, stethoPopUpAnimalAssets.at(BreedIndex()),
                                              GameData::Instance().SkinName(), stethoPopUpAnimal->sortingOrder);
    stethoPopUpAnimal->Loop("idle");

    stomachAnimalSkelAnim->Loop(Pose(_idle01));
    co_await Seconds(1);
    PlaySound("narr_vet_57_stomach");
    stethoPopup->PopUp();
    supportHand->In();
}

Routine StomachCheckActivity::CEndStethoCheck() {
    PlaySound(ForPatient("stomach_1_{0}_surprise"));
    stomachAnimalSkelAnim->Loop(Pose(_idle02));
    stethoPopup->PopOut();
    co_await Seconds(1);
    co_await Tweens::Scale(pomuTalkBalloon, 1, 0.2f).SetEase(Ease::OutBack);
    pomuTalkBalloon->Loop("talk");
    // Waits for the narration to end, as the move would otherwise cut into it.
    co_await PlaySoundAndWait("narr_vet_27_stomach");
    StomachMasterScene::instance->MoveToActivityScene(StomachMasterScene::kTable);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
