/*
 * Runs the bone puzzle in two stages, using the two piece lists as its record of progress. Pieces
 * report success and are erased; when matchBones runs empty the board moves and the turning pieces
 * wake, and when rotateMatchBones runs empty the activity is told that the bones are set.
 * _guideLineIndex picks the outline of the current stage.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneMatchController.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/MatchBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/RotateBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

REGISTER_COMPONENT(BoneMatchController);

void BoneMatchController::Describe(Fields<BoneMatchController>& fields) {
    REQUIRED_FIELDS(boneMatchGuideLine, matchBones, rotateMatchBones);
    SCENE_METHODS(PlayMatchBoneGuide);
}

void BoneMatchController::StartBoneMatch() {
    ShowGuideLine("bone_4_bone_guide_line");
    SetBoneMatchGuide();
    for (const Ref<GameObject>& piece : matchBones) {
        const Ref<MatchBone> bone = piece->GetComponent<MatchBone>();
        // The place to return to is recorded before touch is enabled, so a drag cannot alter it
        // first.
        bone->SetReturnPos();
        bone->SetActiveTouch(true);
    }
}

void BoneMatchController::ShowGuideLine(const std::string& soundKey) {
    GuideLine()->SetActive(true);
    UISetter::TweenBlink(GuideLine(), soundKey);
}

void BoneMatchController::SetBoneMatchGuide() {
    // The old wave is dropped first because it was built over the earlier list and may include a
    // piece that is now placed.
    PauseMatchBoneGuide();
    if (matchBones.empty()) {
        GuideLine()->SetActive(false);
        ++_guideLineIndex;
        StartRoutine(CMoveToNextBoneMatch());
    } else {
        _boneMatchGuideSeq =
            UISetter::TweenTouchGuideWaitScaleWave(matchBones, {this, [] { PlaySound("bone_4_bone_guide"); }});
    }
}

void BoneMatchController::SuccessMatchBone(GameObject& piece) {
    // Erasing comes first, so the new wave leaves this piece out and the last piece finds the list
    // empty, which starts the second stage.
    std::erase(matchBones, &piece);
    SetBoneMatchGuide();
}

Routine BoneMatchController::CMoveToNextBoneMatch() {
    co_await Seconds(1);
    PlaySound("bone_4_particle");
    SpawnParticle(kStageDone, {});
    co_await Seconds(3);
    // Moves the controller, and with it the pieces below it. The turning guides wait until this is
    // over.
    co_await Tweens::Move(this, {0.47f, 1.37f}, 1).SetEase(Ease::Linear);
    ShowGuideLine("bone_5_bone_guide_line");
    for (const Ref<GameObject>& piece : rotateMatchBones) piece->GetComponent<RotateBone>()->StartRotateGuide();
}

Routine BoneMatchController::CSuccessRotateMatchBone(Ref<GameObject> piece) {
    std::erase(rotateMatchBones, piece);
    // With three pieces to turn, the first two successes end here and the third goes on to the
    // finish.
    if (!rotateMatchBones.empty()) co_return;
    GuideLine()->SetActive(false);
    co_await Seconds(1);
    PlaySound("bone_5_particle_01");
    SpawnParticle(kBoneSet, {});
    co_await Seconds(2);
    CurrentActivity<SurgeryBoneActivity>()->EndMatchBones();
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
