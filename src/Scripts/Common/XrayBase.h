#pragma once

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The X-ray machine (template Common/XrayArm). It slides in, sweeps over the patient by itself, and then scans wherever
// the child drags its monitor.
class XrayBase : public Component {
public:
    static void Describe(Fields<XrayBase>& fields);
    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void EntranceXray();
    void ExitXray(Action endCallBack, std::string displayOffSoundKey = "", std::string disappearSoundKey = "");
    void InitXrayControl();
    void SetXrayPosition(ObjectRef follower);
    void TouchXray(UserInput& input);
    void ReleaseXray(UserInput& input);
    void SetShakeTween();
    Tween TweenShakeLoop(ObjectRef shakeObject);

    Ref<GameObject> xrayHandle, xrayFrame, xrayOnOffPanel, xrayCollider;
    std::string xrayMoveSoundKey;
    std::string xrayOnSoundKey;
    std::string xrayScanSoundKey;
    std::string xrayTouchGuideSoundKey;
    std::string xrayRotateSoundKey;
    float targetPosX = 4.3f;
    float startPosY = 0;

    Action rotateEndCallBack;
    Action firstXrayTouchAction;
    // The screen has lit up.
    Event<> xrayOnAction;

    Ref<SkeletonAnimation> xrayFrameSkelAnim, xrayOnOffSkelAnim;
    Tween shakeGuideSequence;
    Ref<UserInput> handleUserInput;
    Ref<Collider> handleCollider;
    float xrayStartPosX = 0;
    static constexpr const char* xrayMonitorBone = "monitor";
    bool bHandleMove = true;

private:
    static constexpr float _startDegree = 144.6f;
    static constexpr float _rotateAngle = 720;

    void SwitchOn();
    Routine CExitXray(Action endCallBack, std::string displayOffSoundKey, std::string disappearSoundKey);

    TrackEntry _trackEntry, _onTrackEntry;
    Ref<SkeletonAnimation> _xrayArmSkelAnim;
    bool _bFirstTouch = false;
    bool _bTouched = false;
    Vec2 _prevHandlePos;
    Vec2 _foldedHandlePos;
    float _moveDistance = 0;
    bool _bXrayRotateEvent = false;
    float _degree = _startDegree;
    bool _bEndXray = false;
};

}  // namespace Scripts::Common
