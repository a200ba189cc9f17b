/*
 * Declares the operation's stages as hand-overs that start a routine and return at once. Callers
 * therefore can't wait for a stage, and a second call would start a second routine beside the
 * first, so a stage has to report its end once. The activity holds references to the tools, popups
 * and controllers and drives them in order.
 */
#pragma once

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/01_OxygenMask/OxygenMask.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneMatchController.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneXray.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/BandageController.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone {

// The operation: mask, X-ray, bone puzzle and bandage. Each stage calls the next hand-over when the child has done it.
class SurgeryBoneActivity : public ActivityBase {
public:
    static void Describe(Fields<SurgeryBoneActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }
    void Dress() override;

    void SetMaskPoint();

    // The hand-overs, in the order of play.
    void SetAnimalMaskAnimFlow() { StartRoutine(CSetAnimalMaskAnimFlow()); }
    void StartBoneMatch() { StartRoutine(CStartBoneMatch()); }
    void EndMatchBones() { StartRoutine(CEndMatchBones()); }
    // RollBand calls this when it has moved out after the last pass.
    void EndBandage() { StartRoutine(CEndBandage()); }

    Ref<SkeletonAnimation> surgeryAnimal, monitorSkelAnim;
    Ref<GameObject> maskPoint, zoomObject;
    Ref<_01_OxygenMask::OxygenMask> oxygenMask;
    Ref<_02_MatchBone::BoneXray> boneXray;
    Ref<_02_MatchBone::BoneMatchController> boneMatchController;
    Ref<_03_Bandage::BandageController> bandageController;
    Ref<IngamePopUp> boneMatchPopup, bandagePopup;

private:
    static constexpr const char* _boneAnimNameBase = "game06_bone/{0}";
    static constexpr const char* _idle01 = "idle_01";
    static constexpr const char* _idle02 = "idle_02";
    static constexpr const char* _idle03 = "idle_03";
    static constexpr const char* _close = "close";
    static constexpr const char* _smile = "smile";
    // Heights by breed index, so a third breed would need a third entry.
    static constexpr std::array _maskLocalPoints{1.67f, 0.94f};

    // Pose(_idle01) gives game06_bone/idle_01.
    static std::string Pose(const char* name) { return fmt::format(_boneAnimNameBase, name); }
    Routine COpening();
    Routine CSetAnimalMaskAnimFlow();
    Routine CStartBoneMatch();
    Routine CEndMatchBones();
    Routine CEndBandage();

    // Kept here while the mask routine waits for _close to finish.
    TrackEntry _track;
};

// Places in the activity's particle list.
enum SurgeryParticle {
    // The numbers are positions, so they change with the list's order; 1 has no name here.
    kOnTarget = 0,
    kBoneSnap = 2,
    kStageDone = 3,
    kBoneSet = 4,
    kBandagePass = 5,
    kOperationDone = 6,
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone
