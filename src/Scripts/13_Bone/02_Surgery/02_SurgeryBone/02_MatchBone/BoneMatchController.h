#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

// The bone puzzle, and the parent of its pieces: first the loose ones are dragged home, then the crooked ones turned.
class BoneMatchController : public Component {
public:
    static void Describe(Fields<BoneMatchController>& fields);

    void StartBoneMatch();
    // Starts the wave over the loose pieces afresh or, when none is left, the second stage.
    void SetBoneMatchGuide();
    void PlayMatchBoneGuide() { SetBoneMatchGuide(); }
    void PauseMatchBoneGuide() { _boneMatchGuideSeq.Rewind().Kill(); }
    void SuccessMatchBone(GameObject& piece);
    void SuccessRotateMatchBone(GameObject& piece) { StartRoutine(CSuccessRotateMatchBone(&piece)); }

    // One outline for each stage.
    std::vector<Ref<SpriteRenderer>> boneMatchGuideLine;
    // The pieces still to be dragged, and still to be turned.
    std::vector<Ref<GameObject>> matchBones, rotateMatchBones;

private:
    Routine CMoveToNextBoneMatch();
    Routine CSuccessRotateMatchBone(Ref<GameObject> piece);
    Ref<SpriteRenderer> GuideLine() const { return boneMatchGuideLine.at(_guideLineIndex); }
    void ShowGuideLine(const std::string& soundKey);

    size_t _guideLineIndex = 0;
    Tween _boneMatchGuideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
