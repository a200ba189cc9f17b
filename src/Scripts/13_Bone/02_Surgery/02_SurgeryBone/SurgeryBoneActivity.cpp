/*
 * Five routines carry the operation from the first frame to the change of scene. Each sets up one
 * stage and ends, and finishing that stage starts the next routine. Pictures are asked for in the
 * pauses before a stage opens, and the pacemaker sound that COpening starts is stopped only at the
 * very end.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

#include "Scripts/13_Bone/02_Surgery/TheatreZoom.h"
#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone {

REGISTER_COMPONENT(SurgeryBoneActivity);

void SurgeryBoneActivity::Describe(Fields<SurgeryBoneActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(surgeryAnimal, monitorSkelAnim, maskPoint, zoomObject, oxygenMask, boneXray, boneMatchController);
    REQUIRED_FIELDS(bandageController, boneMatchPopup, bandagePopup);
    SCENE_METHODS(StartBoneMatch, EndMatchBones, EndBandage);
}

// Puts the mask point at the height for this breed: index 0 gives 1.67, index 1 gives 0.94, and
// there are no others.
void SurgeryBoneActivity::SetMaskPoint() { maskPoint->SetLocalPosition({0, _maskLocalPoints[BreedIndex()]}); }

void SurgeryBoneActivity::Dress() { GameData::Instance().InitializeSurgeryAnimalSkeletonAnimation(surgeryAnimal); }

Routine SurgeryBoneActivity::COpening() {
    SetMaskPoint();
    PlaySound("bone_1_pacemaker");
    boneMatchPopup->InitPopup(activityAtlas);
    bandagePopup->InitPopup(activityAtlas);
    bandagePopup->InitPopup(BoneMasterScene::instance->cureAtlas);
    Dress();
    surgeryAnimal->Loop(Pose(_idle01));
    co_await Seconds(1);
    PlaySound("narr_vet_60_bone");
    oxygenMask->InScene();
}

Routine SurgeryBoneActivity::CSetAnimalMaskAnimFlow() {
    monitorSkelAnim->timeScale = 0.5f;
    PlaySound(ForPatient("bone_3_{0}_relax"));
    _track = surgeryAnimal->PlayThenLoop(Pose(_close), Pose(_idle02));
    co_await _track;
    // Asked for before the pause, which gives the pictures a second to arrive.
    boneXray->ExpectPictures();
    co_await Seconds(1);
    // Thickness 1 goes with the face view's scale of 1.4, so 0.7 for the whole table keeps nearly
    // the same proportion.
    oxygenMask->ShrinkLineThickness(0.7f, 0.5f);
    ZoomTo(zoomObject, kWholeTable, 0.5f);
    co_await Seconds(0);
    boneXray->SetActive(true);
    PlaySound("bone_3_xray_appear");
    boneXray->EntranceXray();
}

Routine SurgeryBoneActivity::CStartBoneMatch() {
    ExpectPagesBelow(boneMatchPopup->Object(), true);
    co_await Seconds(2);
    PlaySound("narr_vet_61");
    // The pieces take their home positions only once the popup has grown, so the match waits for
    // it.
    co_await boneMatchPopup->PopUp();
    boneMatchController->StartBoneMatch();
}

Routine SurgeryBoneActivity::CEndMatchBones() {
    surgeryAnimal->Loop(Pose(_idle03));
    co_await boneMatchPopup->PopOut();
    const Action startBandage{bandageController, &_03_Bandage::BandageController::StartBandage};
    // EndXray returns at once, and the rest follows later in a chain: X-ray out, popup open,
    // bandage begins.
    boneXray->EndXray({this, [this, startBandage] { bandagePopup->PopUp(startBandage); }});
    // The X-ray shows the set bone for a while, then leaves: the close-up opens from nothing.
    co_await Seconds(_02_MatchBone::BoneXray::kSetBoneSeconds);
    ExpectPagesBelow(bandagePopup->Object(), true);
    bandageController->ExpectPictures();
}

Routine SurgeryBoneActivity::CEndBandage() {
    // Put on while the popup is still open, so it is there when the whole animal is seen again.
    surgeryAnimal->SetAttachment("bandage", "bandage");
    PlaySound("bone_6_particle_01");
    SpawnParticle(kStageDone, {});
    co_await Seconds(3);
    bandagePopup->PopOut();
    co_await Seconds(0.5f);
    oxygenMask->ShrinkLineThickness(1, 0.5f);
    co_await ZoomTo(zoomObject, kOnFace, 0.5f);
    oxygenMask->ResetParent();
    PlaySound("narr_vet_29_bone");
    PlaySound("bone_6_mask_disappear");
    co_await oxygenMask->OutScene();
    co_await Seconds(0.5f);
    PlaySound("bone_6_particle_02");
    SpawnParticle(kOperationDone, {});
    PlaySound(ForPatient("bone_6_{0}_joy"));
    surgeryAnimal->Loop(Pose(_smile));
    co_await Seconds(2);
    StopSound("bone_1_pacemaker");
    UISetter::OnMoveToScene(GameData::Hospitalize);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone
