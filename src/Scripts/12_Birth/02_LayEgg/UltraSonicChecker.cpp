/*
 * Runs the ultrasound step from the probe's entry to the handover to egg laying. InScene readies
 * the gel and brings in the monitor, and the first grab switches that monitor on. While the probe
 * is held, OnUpdate passes the gel's progress to the screen. The gel's two completion events then
 * end the step: the first sends the probe away, the second starts the closing routine.
 */
#include "Scripts/12_Birth/02_LayEgg/UltraSonicChecker.h"

#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(UltraSonicChecker);

void UltraSonicChecker::Describe(Fields<UltraSonicChecker>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(monitor, bezierLine, guideLine, movableBoundary, coverGel, gelSr);
    OPTIONAL_FIELDS(appearSoundKey);
}

void UltraSonicChecker::OnCreate() {
    GrabObjectBase::OnCreate();
    _outX = RealSize().x + 4;
    Object().SetX(_outX);
    _checkerSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    // Touch stays off until the entry tween in InScene completes, so the probe cannot be grabbed
    // on its way in.
    SetActiveTouch(false);
    bezierLine->Init();
    coverGel->onPaintCompleteStart.Add(this, &UltraSonicChecker::OnGelCompleteStart);
    coverGel->onPaintComplete.Add(this, &UltraSonicChecker::OnGelComplete);
}

Tween UltraSonicChecker::InScene() {
    coverGel->SketchInit();
    coverGel->SketchStart();
    monitor->InScene();
    PlaySound(appearSoundKey);
    return Tweens::MoveX(this, 3.32f, 1).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SetActiveTouch(true);
        PlayTouchGuide();
    });
}

void UltraSonicChecker::OnUpdate() {
    // The cable is redrawn before the held check, so it also follows the probe while nobody holds
    // it, as during its slide in.
    bezierLine->SetLine();
    if (!grabInput->IsClicked) return;
    monitor->SetScreenAlpha(coverGel->EraseProgress());
    if (!coverGel->isDrawing) return;
    PlaySoundUnlessPlaying("birth_3_ultrasonic_liquid");
    // The reference is kept so that the particle is not spawned again on later frames of rubbing.
    if (!_gelParticle) _gelParticle = &SpawnParticle(kGel, Position(), this, 99);
}

void UltraSonicChecker::OnPress() {
    GrabObjectBase::OnPress();
    PauseGuide();
    coverGel->isTouchReady = true;
    PlaySound("birth_3_ultrasonic");
    _checkerSkelAnim->Loop(_on);
    FirstTouchEvent(0, {this, &UltraSonicChecker::FirstGrab});
}

void UltraSonicChecker::FirstGrab() {
    monitor->MonitorOn();
    UISetter::TweenBlink(guideLine);
    // The limit is set on the shared InputManager rather than on the probe, before the grab input
    // refreshes its collider data.
    InputManager::Instance().MovableBoundary = movableBoundary;
    grabInput->RefreshColliderData();
}

void UltraSonicChecker::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
    coverGel->isTouchReady = false;
    StopSound("birth_3_ultrasonic");
    _checkerSkelAnim->Loop(_idle);
}

void UltraSonicChecker::OnGelCompleteStart() {
    guideLine->SetActive(false);
    EndPress();
    SetActiveTouch(false);
    StopSound("birth_3_ultrasonic");
    ObjectOut(kRight, {}, 1);
}

Routine UltraSonicChecker::CEndCoverGel() {
    // Not awaited: the gel fades during the same half second in which EndSonic fades the monitor's
    // filter. Egg laying is announced after the monitor has slid out.
    Tweens::Fade(gelSr, 0, 0.5f);
    co_await monitor->EndSonic();
    PlaySound("birth_3_particle");
    SpawnParticle(kSonicDone, monitor->Position() + Vec2(1.5f, 0));
    co_await Seconds(1.5f);
    co_await monitor->OutScene();
    CurrentActivity<LayEggActivity>()->ReadyToEggRelease();
}

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
