#pragma once

#include "Scripts/Common/DelayStraightMove.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

// The microscope that slides in from the left and is pushed along its line up to the eye, where its screen lights
// with the eye as it looks inside.
class MicroScope : public Component {
public:
    static void Describe(Fields<MicroScope>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void InScene();
    void ReadyToEyeScope() { StartRoutine(CReadyToEyeScope()); }

    Ref<SkeletonAnimation> onSkelAnim;
    Ref<SpriteRenderer> eyePicture;
    Ref<SpriteRenderer> guideLine;
    Ref<DelayStraightMove> delayStraightMove;
    Ref<UserInput> scopeBodyInput;
    Tween dragGuideSeq, targetGuideSeq;
    Vec2 startPoint;
    bool bReach = false;

    static constexpr float kInX = -6.23f;

private:
    void OnPressScope();
    void OnDragScope();
    void OnReleaseScope();
    void StartShake();
    Routine CReadyToEyeScope();
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
