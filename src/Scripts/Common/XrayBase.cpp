/*
 * Runs an X-ray machine's course from its entrance to its exit. The first frame parks it and hooks
 * up the handle; EntranceXray slides it in and then sets a flag on which OnFixedUpdate sweeps the
 * handle round by itself. When the sweep ends, touch is enabled: the first touch lights the
 * screen, and later presses and releases resume and freeze the scan. While bHandleMove holds,
 * OnUpdate carries the arm's monitor bone to the handle, whoever moves it. SettleOn, CShowTreated
 * and ExitXray close the course.
 */
#include "Scripts/Common/XrayBase.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"

namespace Scripts::Common {
namespace {

constexpr float kParkedBeyondEdge = 5;
constexpr float kSlideSeconds = 1;
constexpr float kSweepDegreesPerStep = 4.2f;
constexpr float kTravelPerMoveSound = 2;
constexpr float kBoundaryInset = 0.5f;
// Units per second, as SettleOn tweens by speed: a mark 10 units away takes 2 seconds.
constexpr float kSettleSpeed = 5;

}  // namespace

REGISTER_COMPONENT(XrayBase);

void XrayBase::Describe(Fields<XrayBase>& fields) {
    fields.Required("xrayHandle", &XrayBase::xrayHandle)
        .Required("xrayFrame", &XrayBase::xrayFrame)
        .Required("xrayOnOffPanel", &XrayBase::xrayOnOffPanel)
        .Required("xrayCollider", &XrayBase::xrayCollider)
        .Optional("xrayMoveSoundKey", &XrayBase::xrayMoveSoundKey)
        .Optional("xrayOnSoundKey", &XrayBase::xrayOnSoundKey)
        .Optional("xrayScanSoundKey", &XrayBase::xrayScanSoundKey)
        .Optional("xrayTouchGuideSoundKey", &XrayBase::xrayTouchGuideSoundKey)
        .Optional("xrayRotateSoundKey", &XrayBase::xrayRotateSoundKey)
        .Optional("targetPosX", &XrayBase::targetPosX)
        .Optional("startPosY", &XrayBase::startPosY);
}

void XrayBase::OnFirstFrame() {
    xrayStartPosX = RealSize().x + kParkedBeyondEdge;
    SetPosition({xrayStartPosX, startPosY});
    Object().SetRotation(0);

    _xrayArmSkelAnim = GetComponent<SkeletonAnimation>();
    xrayFrameSkelAnim = xrayFrame->GetComponent<SkeletonAnimation>();
    xrayOnOffSkelAnim = xrayOnOffPanel->GetComponent<SkeletonAnimation>();

    handleUserInput = xrayHandle->GetComponent<UserInput>();
    handleCollider = xrayHandle->GetComponent<Collider>();
    handleUserInput->onPress.Add(this, &XrayBase::TouchXray);
    handleUserInput->onRelease.Add(this, &XrayBase::ReleaseXray);
    // Taken before the sweep moves the handle, since CExitXray folds the arm back to this place.
    _foldedHandlePos = xrayHandle->LocalPosition();
}

void XrayBase::EntranceXray() {
    Tweens::MoveX(this, targetPosX, kSlideSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlaySound(xrayRotateSoundKey);
        _bXrayRotateEvent = true;
    });
}

// The angle runs clockwise from the top, as x takes the sine and y the cosine. From 144.6 it must
// reach 864.6, two full turns; at 4.2 a step that is passed at 867, on the 173rd step.
void XrayBase::OnFixedUpdate() {
    if (!_bXrayRotateEvent) return;
    xrayHandle->SetPosition(RealSize() * 0.5f * Vec2(std::sin(Radians(_degree)), std::cos(Radians(_degree))));
    if (_degree >= _startDegree + _rotateAngle) {
        _bXrayRotateEvent = false;
        rotateEndCallBack();
        // Comes after the last placing of the handle, because the shake hint swings about the x it
        // finds when built.
        InitXrayControl();
        StopSound(xrayRotateSoundKey);
    }
    _degree += kSweepDegreesPerStep;
}

void XrayBase::InitXrayControl() {
    handleUserInput->SetInteractable(true);
    handleUserInput->customPaddingBottom = CommonUtil::GetBannerPaddingHeight();
    handleUserInput->RefreshColliderData();
    SetShakeTween();
}

// Replaces a running hint, so that two never pull at the handle, and starts none once CExitXray
// has begun.
void XrayBase::SetShakeTween() {
    shakeGuideSequence.Kill();
    if (!_bEndXray) shakeGuideSequence = TweenShakeLoop(xrayHandle);
}

// One round is 3 seconds of rest, the guide sound and four swings of 0.2 seconds, 3.8 in all. The
// swings are offsets from the x read here once, so the hint has to be built anew after the handle
// has moved, as ReleaseXray does.
Tween XrayBase::TweenShakeLoop(ObjectRef shakeObject) {
    const Tween hint =
        Sequence(this).AppendInterval(3).AppendCallback(this, [this] { PlaySound(xrayTouchGuideSoundKey); });
    const float x = shakeObject->Position().x;
    for (const float swing : {-0.3f, 0.3f, -0.3f, 0.0f}) hint.Append(Tweens::MoveX(shakeObject, x + swing, 0.2f));
    return hint.SetLoops(kEndless);
}

void XrayBase::OnUpdate() {
    if (!bHandleMove) return;
    if (_bTouched) {
        _moveDistance += distance(std::exchange(_prevHandlePos, xrayHandle->Position()), xrayHandle->Position());
        if (_moveDistance >= kTravelPerMoveSound) {
            PlaySound(xrayMoveSoundKey);
            _moveDistance = 0;
        }
    }
    SetXrayPosition(xrayHandle);
}

void XrayBase::SetXrayPosition(ObjectRef follower) {
    _xrayArmSkelAnim->SetBonePosition(xrayMonitorBone, follower->Position());
}

void XrayBase::TouchXray(UserInput&) {
    handleCollider->SetEnabled(false);
    _prevHandlePos = xrayHandle->Position();
    _bTouched = true;
    if (!_bFirstTouch) SwitchOn();
    PlaySound(xrayScanSoundKey);
    xrayFrameSkelAnim->timeScale = 1;
    xrayCollider->SetActive(true);
    shakeGuideSequence.Rewind();
}

void XrayBase::SwitchOn() {
    PlaySound(xrayOnSoundKey);
    _trackEntry = xrayFrameSkelAnim->PlayThenLoop("on", "on");
    // A handle let go while "on" first plays leaves the frame running to the end of that play, and
    // it is frozen here. ReleaseXray freezes it at once if that play is already over.
    _trackEntry.OnComplete({this, [this] {
                                if (!_bTouched) xrayFrameSkelAnim->timeScale = 0;
                            }});
    _onTrackEntry = xrayOnOffSkelAnim->PlayThenLoop("on", "idle").OnComplete({this, [this] { xrayOnAction(); }});
    _bFirstTouch = true;
    firstXrayTouchAction();
}

void XrayBase::ReleaseXray(UserInput&) {
    handleCollider->SetEnabled(true);
    _bTouched = false;
    StopSound(xrayScanSoundKey);
    if (_trackEntry.IsDone()) xrayFrameSkelAnim->timeScale = 0;
    SetShakeTween();
    xrayCollider->SetActive(false);
}

void XrayBase::ExitXray(Action endCallBack, std::string displayOffSoundKey, std::string disappearSoundKey) {
    StartRoutine(CExitXray(std::move(endCallBack), std::move(displayOffSoundKey), std::move(disappearSoundKey)));
}

Routine XrayBase::CExitXray(Action endCallBack, std::string displayOffSoundKey, std::string disappearSoundKey) {
    // Set before the kill, so that a release during the exit cannot start the hint again through
    // SetShakeTween.
    _bEndXray = true;
    shakeGuideSequence.Kill();
    xrayFrameSkelAnim->Play("idle");
    _onTrackEntry = xrayOnOffSkelAnim->Play("off");
    PlaySound(displayOffSoundKey);
    co_await _onTrackEntry;
    PlaySound(disappearSoundKey);
    // The arm folds as it goes, or a monitor left far from it would stay in view.
    Tweens::LocalMove(xrayHandle, _foldedHandlePos, kSlideSeconds).SetEase(Ease::InOutSine);
    co_await Tweens::MoveX(this, xrayStartPosX, kSlideSeconds).SetEase(Ease::InBack);
    endCallBack();
}

void XrayBase::WatchPatient() {
    xrayOnAction.Add(this, &XrayBase::ShowPatientPictures);
    // The screen lights up a moment after the first touch: its pictures are made ready from then.
    firstXrayTouchAction = {this, [this] { ExpectPagesBelow(*animalBoneBundles.at(BreedIndex())); }};
    movableBoundary->size = 2.0f * RealSize() - Vec2(kBoundaryInset, 0);
    movableBoundary->offset = {};
    InputManager::Instance().MovableBoundary = movableBoundary;
}

void XrayBase::ShowPatientPictures() {
    _currBoneBundle = animalBoneBundles.at(BreedIndex());
    _currBoneBundle->SetActive(true);
}

// With no ReleaseXray to clear it, _bTouched stays true: the glide still counts toward the move
// sound, and OnUpdate takes the monitor along.
void XrayBase::SettleOn(Vec2 mark, bool stopScanSound, Action onThere) {
    handleUserInput->SetEnabled(false);
    handleCollider->SetEnabled(false);
    xrayCollider->SetActive(false);
    InputManager::Instance().InputRelease();
    shakeGuideSequence.Kill();
    if (stopScanSound) StopSound(xrayScanSoundKey);
    InputManager::Instance().MovableBoundary = nullptr;
    movableBoundary->SetActive(false);
    Tweens::Move(xrayHandle, mark, kSettleSpeed).BySpeed().SetEase(Ease::OutQuad).OnComplete(std::move(onThere));
}

Routine XrayBase::CShowTreated(float seconds, Action endCallback, std::string displayOffSoundKey,
                               std::string disappearSoundKey) {
    // A mark found before the screen had lit up leaves nothing to show.
    if (_currBoneBundle) {
        _currBoneBundle->Child(0).SetActive(false);
        _currBoneBundle->Child(1).SetActive(true);
    }
    co_await Seconds(seconds);
    if (_currBoneBundle) _currBoneBundle->SetActive(false);
    // Starts the exit without waiting for it: this routine ends here, while endCallback runs only
    // after the arm has slid out.
    ExitXray(std::move(endCallback), std::move(displayOffSoundKey), std::move(disappearSoundKey));
}

}  // namespace Scripts::Common
