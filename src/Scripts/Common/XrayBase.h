#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The X-ray machine (template Common/XrayArm). It slides in, sweeps over the patient by itself, and then scans wherever
// the child drags its monitor. A department's X-ray looks for one hidden mark on the patient, with the patient's own
// pictures on its screen: it describes `movableBoundary` and `animalBoneBundles`, and builds on WatchPatient,
// SettleOn and CShowTreated.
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

    // For a department's X-ray: the box that the held handle keeps within, and the pictures on the screen, one bundle
    // for each breed (the labrador's first), whose first two children are the patient before and after the treatment.
    Ref<BoxCollider> movableBoundary;
    std::vector<Ref<GameObject>> animalBoneBundles;

protected:
    // Run by a department's start step after the base's: the patient's pictures come with the screen's lighting up,
    // and the held handle keeps within the boundary.
    void WatchPatient();
    // Whether a contact of the scanning collider counts: only while the child holds the handle.
    bool Scanning() const { return handleUserInput && handleUserInput->IsClicked; }
    // The scan found the mark at `mark`: the handle leaves the child's finger for good and glides onto it, then
    // `onThere` runs. Switching its touch off first drops it from the input, so that no release of its own follows to
    // bring the shake hint back; the scan sound goes on unless `stopScanSound`.
    void SettleOn(Vec2 mark, bool stopScanSound, Action onThere);
    // The closing: the screen shows the patient after the treatment for `seconds`, then the arm leaves with the given
    // sounds, then `endCallback`.
    Routine CShowTreated(float seconds, Action endCallback, std::string displayOffSoundKey = "",
                         std::string disappearSoundKey = "");

private:
    static constexpr float _startDegree = 144.6f;
    static constexpr float _rotateAngle = 720;

    void SwitchOn();
    Routine CExitXray(Action endCallBack, std::string displayOffSoundKey, std::string disappearSoundKey);
    void ShowPatientPictures();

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
    // The patient's pictures, once the screen has lit up.
    Ref<GameObject> _currBoneBundle;
};

}  // namespace Scripts::Common
