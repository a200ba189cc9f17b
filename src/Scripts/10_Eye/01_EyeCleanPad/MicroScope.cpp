/*
 * Slides the microscope in from the left, lets the child push it towards the eye and docks it once
 * the goal is reached. Press, drag and release come through scopeBodyInput, which stays disabled
 * until the slide is over. DelayStraightMove gets the finger's position and reports the goal. A
 * routine then shuts off the input, docks the scope, lights its screen and tells the activity to
 * close.
 */
#include "Scripts/10_Eye/01_EyeCleanPad/MicroScope.h"

#include "Scripts/10_Eye/01_EyeCleanPad/EyeCleanPadActivity.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad {

REGISTER_COMPONENT(MicroScope);

void MicroScope::Describe(Fields<MicroScope>& fields) {
    REQUIRED_FIELDS(onSkelAnim, eyePicture, guideLine, delayStraightMove, scopeBodyInput);
}

void MicroScope::OnCreate() {
    scopeBodyInput->onPress.Add(this, &MicroScope::OnPressScope);
    scopeBodyInput->onDrag.Add(this, &MicroScope::OnDragScope);
    scopeBodyInput->onRelease.Add(this, &MicroScope::OnReleaseScope);
    scopeBodyInput->SetEnabled(false);
    delayStraightMove->onReach.Add(this, &MicroScope::ReadyToEyeScope);
    eyePicture->SetEnabled(false);
    // To the left of the origin by its own width plus 5. The height stays as laid out, so that the
    // slide in runs level.
    startPoint = {-(RealSize().x + 5), Position().y};
    SetPosition(startPoint);
    // Built paused: the line blinks only while the scope is held, since a press plays it and a
    // release rewinds it.
    targetGuideSeq = UISetter::TweenSmoothBlinkLoop(guideLine).Pause();
}

void MicroScope::OnFirstFrame() {
    eyePicture->sprite = Atlas::Load("Design/game03_eye")->Get(ForPatient("eye_d_pic_dirty_{0}_{1}"));
}

void MicroScope::InScene() {
    PlaySound("eye_2_microscope_appear");
    Tweens::MoveX(this, kInX, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        scopeBodyInput->SetEnabled(true);
        StartShake();
    });
}

void MicroScope::StartShake() { dragGuideSeq = UISetter::TweenShakeLoop(this, "eye_2_microscope_guide", 1, kEndless); }

void MicroScope::OnPressScope() {
    PlaySound("eye_2_microscope_select");
    Tweens::Scale(this, 1.02f, 0.2f);
    targetGuideSeq.Play();
    // The shake acts on the scope itself and would disturb the drag, so it ends with the press.
    dragGuideSeq.Kill();
}

void MicroScope::OnDragScope() {
    PlaySoundUnlessPlaying("eye_2_microscope_drag");
    delayStraightMove->SetDistance(Position(), InputManager::Instance().GetInputWorldPosition());
}

void MicroScope::OnReleaseScope() {
    StopSound("eye_2_microscope_drag");
    Tweens::Scale(this, 1, 0.2f);
    targetGuideSeq.Rewind();
    if (!bReach) StartShake();
}

Routine MicroScope::CReadyToEyeScope() {
    // Set before the press is ended, so that a release from here on can't start the shake again
    // while the scope docks.
    bReach = true;
    targetGuideSeq.Kill();
    guideLine->SetEnabled(false);
    EndPress();
    scopeBodyInput->SetEnabled(false);
    StopSound("eye_2_microscope_drag");
    PlaySound("eye_2_microscope_stick");
    const float goalX = delayStraightMove->goalPoint->Position().x;
    // Overshoots by 0.2 and settles back: with the goal at x 1.5, the scope goes to 1.7 and then
    // to 1.5.
    co_await Sequence(this)
        .Append(Tweens::MoveX(this, goalX + 0.2f, 0.2f).SetEase(Ease::OutQuart))
        .Append(Tweens::MoveX(this, goalX, 0.2f).SetEase(Ease::OutQuart));
    PlaySound("eye_2_display_on");
    onSkelAnim->Play("on");
    // The picture and the handover below both wait for "pic", so the "on" animation has to keep
    // that event.
    co_await onSkelAnim->WaitForEvent("pic");
    eyePicture->SetEnabled(true);
    if (const auto activity = CurrentActivity<EyeCleanPadActivity>()) activity->EndEyeCleanPadActivity();
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_01_EyeCleanPad
