#pragma once

#include "Scripts/10_Eye/02_InScope/01_ScopeDial/DepthOfFieldWithBlur.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

// The focus knob. One full turn clockwise brings the blurred eye into focus; the other way turns nothing.
class ScopeDial : public Component {
public:
    static void Describe(Fields<ScopeDial>& fields);
    void OnCreate() override;

    void InScene();
    void SetFocalLength(float value) { dofBlur->blurSize = value; }
    void KillRotateGuide() { rotateGuideSeq.Kill(); }

    Ref<DepthOfFieldWithBlur> dofBlur;
    Ref<UserInput> dialInput;
    Vec2 currPos, prevPos;
    float rotateValue = 0;
    float completeAngle = 360;
    float scopePer = 0;
    float blurSize = 8;
    bool endDial = false;
    Vec2 startPos;
    Tween rotateGuideSeq;
    int soundIndex = 0;

    static constexpr float kInX = 4.86f;
    // A move this long in one frame is the jump across the left side, not a turn.
    static constexpr float kMaxStep = 100;
    static constexpr float kClickEvery = 30;

private:
    void OnPressDial();
    void OnDragDial();
    void OnReleaseDial();
    void StartRotateGuide();
    void EndDial();
    void OutScene();
    float AngleOf(Vec2 point) const;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
