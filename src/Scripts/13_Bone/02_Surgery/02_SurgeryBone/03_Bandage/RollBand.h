/*
 * Declares the roll and the state of its passes: the strip mask it carries, where a row starts and
 * how many rows are done. BandageController supplies the mask, and the roll calls back when a pass
 * ends.
 */
#pragma once

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/BandageController.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

// The roll of bandage. It is pushed across the leg five times, each time a row higher.
class RollBand : public Component {
public:
    static void Describe(Fields<RollBand>& fields);
    void OnCreate() override;

    Tween In();
    Tween Out();
    void OnPress();
    void OnDrag();
    void OnRelease() { SetDragGuide(); }
    void SetActiveTouch(bool active);

    static constexpr float kPassLength = 3.1f;

    // Set by MaskingBand::StickToRollBand; destroying it at the end of a pass bares what is left
    // of the strip.
    Ref<GameObject> currStickMask;
    Ref<BandageController> bandageController;

private:
    static constexpr const char* _idle = "idle";
    static constexpr const char* _on = "on";

    static float ParkedX() { return RealSize().x + 2; }
    void SetDragGuide();
    void StopDragGuide() { _touchGuideSeq.Kill(); }
    void UpdateBandPos();

    Ref<UserInput> _grabInput;
    Ref<BoxCollider> _bodyCollider2D;
    Ref<SkeletonAnimation> _bandageSkelAnim;
    Tween _touchGuideSeq;
    Vec2 _defaultPos;
    TrackEntry _track;
    int _completeCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
