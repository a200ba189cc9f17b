/*
 * Leads the care scene from one tool to the next. COpening dresses and zooms in on the patient,
 * then sends in the helping hand; after that, the public hand-over methods change the tool, open
 * or close the pop-ups and bring the hand back. Waits are written as routines or callbacks, so
 * each step starts when the animation or pop-up before it has ended. CEndNoseClean zooms out again
 * and moves on to the bacteria scene.
 */
#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare {

REGISTER_COMPONENT(ColdCareActivity);

void ColdCareActivity::Describe(Fields<ColdCareActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(cureAtlas, coldAnimalSkelAnim, zoomObject, supportHand, touchPoint, maskGuideLine, thermoGauge);
    REQUIRED_FIELDS(stethoPopUp, stethoPopUpAnimal, stethoPopUpAnimalAssets, noseCleanPopUp);
    SCENE_METHODS(StartStethoScope, StartNoseCure, StartNoseClean, EndNoseClean);
}

void ColdCareActivity::OnCreate() {
    ActivityBase::OnCreate();
    stethoPopUp->InitPopup(cureAtlas);
    stethoPopUp->InitPopup(activityAtlas);
    noseCleanPopUp->InitPopup(cureAtlas);
    // The nose's close-up has the patient's own coat behind it.
    noseCleanPopUp->popUpBackSpriteName = ForPatient("cold_b_popup_back_nose_{0}_{1}");
    noseCleanPopUp->InitPopup(activityAtlas);
    supportHand->Init(this);
}

void ColdCareActivity::SetStethoPopUpAnimal() {
    // The breed picks the rig, and at() throws if the list has no entry for it. The skeleton's
    // present sorting order is passed back in, so that the new rig keeps its layer.
    ActivityBase::InitializeSkeletonAnimation(stethoPopUpAnimal, stethoPopUpAnimalAssets.at(BreedIndex()),
                                              GameData::Instance().SkinName(), stethoPopUpAnimal->sortingOrder);
    stethoPopUpAnimal->Loop("idle");
}

Routine ColdCareActivity::COpening() {
    PlaySound(ForPatient("cold_1_{0}_breathe"));
    // The object's own name is the sprite's name in the atlas, so renaming the object changes
    // which picture is looked up.
    UISetter::SetSprite(zoomObject, cureAtlas, zoomObject->name);
    // Must come before the bone lookups below, which search the followers handed over here.
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(coldAnimalSkelAnim, _animalSkelUtil);
    SetStethoPopUpAnimal();

    // The mark keeps upright however the body leans; the outline turns with the face.
    const Ref<BoneFollower> touch = GameData::FindCureAnimalBone(_animalSkelUtil, "touch");
    touch->followRotation = false;
    touchPoint->SetParent(touch);
    touchPoint->SetLocalPosition({});
    maskGuideLine->SetParent(GameData::FindCureAnimalBone(_animalSkelUtil, "mask_guide"));
    maskGuideLine->SetLocalPosition({});
    maskGuideLine->SetLocalRotation(0);

    coldAnimalSkelAnim->Loop(Pose(_idle01));
    co_await Seconds(1);
    // The scale is not awaited but the move is; both take 0.5 seconds, so they run together and
    // the gauge comes in when the zoom is done.
    Tweens::Scale(zoomObject, kCloseZoom, 0.5f);
    co_await Tweens::Move(zoomObject, kCloseZoomAt, 0.5f);
    thermoGauge->GaugeIn();
    supportHand->In();
    PlaySound("narr_vet_56");
}

void ColdCareActivity::StartStethoScope() {
    supportHand->ChangeTool();
    stethoPopUp->PopUp();
    PlaySound("narr_vet_57");
    supportHand->In();
}

void ColdCareActivity::StartNoseCure() {
    stethoPopUp->PopOut({this, [this] {
                             // The mask is brought one second after the stethoscope's pop-up has
                             // closed.
                             After(1, [this] {
                                 supportHand->ChangeTool();
                                 supportHand->In();
                             });
                         }});
}

Routine ColdCareActivity::CWaitRelaxAnim(Action endCallback) {
    PlaySound(ForPatient("cold_2_{0}_relax"));
    _track = coldAnimalSkelAnim->Play(Pose(_relax));
    // Queued behind the relax animation before the wait, so the patient goes straight into its
    // idle loop while the callback brings the mask back.
    coldAnimalSkelAnim->AddAnimation(0, Pose(_idle02), true);
    co_await _track;
    endCallback();
}

void ColdCareActivity::StartNoseClean() {
    supportHand->ChangeTool();
    After(1, [this] {
        // The pop-up opens before the hand comes in with the next tool.
        noseCleanPopUp->PopUp();
        supportHand->In();
    });
}

Routine ColdCareActivity::CEndNoseClean() {
    coldAnimalSkelAnim->Loop(Pose(_idle03));
    co_await noseCleanPopUp->PopOut();
    co_await Seconds(0.5f);
    // Undoes the opening's zoom: back to scale 1 at the origin, with the scale and the move side
    // by side again.
    Tweens::Scale(zoomObject, 1, 0.5f);
    co_await Tweens::Move(zoomObject, {}, 0.5f);
    PlaySound(ForPatient("cold_4_{0}_joy"));
    PlaySound("cold_4_particle_02");
    SpawnParticle(kNoseClean, {});
    coldAnimalSkelAnim->Loop(Pose(_good));
    co_await Seconds(2);
    ColdMasterScene::instance->MoveToActivityScene(ColdMasterScene::kBacteria);
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare
