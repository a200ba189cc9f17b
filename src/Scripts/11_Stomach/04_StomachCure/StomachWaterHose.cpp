/*
 * Washes the stains while the child holds the hose, then takes it away and ends the cleaning.
 * HoseIn brings it down when the activity's EndSuction calls it. A press turns on the jet, its
 * sound and the stains' readiness, and a release turns them off. Each finished stain calls
 * CompleteStain, and the last one starts CReturn, which hands over to the activity's closing.
 */
#include "Scripts/11_Stomach/04_StomachCure/StomachWaterHose.h"

#include "Scripts/11_Stomach/04_StomachCure/StomachCureActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

REGISTER_COMPONENT(StomachWaterHose);

void StomachWaterHose::Describe(Fields<StomachWaterHose>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(waterHead, waterHoseBundle, stains, hoseLine, waterParticle);
}

void StomachWaterHose::OnFirstFrame() {
    _head = &waterHead->Object();
    RefreshGrabInput(waterHead);
    hoseLine->Init();
    for (const Ref<Scratch>& stain : stains) stain->onPaintComplete.Add(this, &StomachWaterHose::CompleteStain);
}

void StomachWaterHose::HoseIn() {
    // Where it waits above the stomach, which is where it goes back to.
    _initPos = Position();
    // Touch stays off during the slide, so that the child can't move the hose before returnPos is
    // taken.
    SetActiveTouch(false);
    PlaySound("stomach_3_vacuum_apppear");
    Tweens::LocalMove(waterHoseBundle, {}, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SetActiveTouch(true);
        PlayTouchGuide();
        returnPos = Position();
    });
}

void StomachWaterHose::OnUpdate() {
    constexpr float kUpperLimit = 110;
    // Shares the suction hose's tilt, but at one rate across the whole screen and with an upper
    // limit of 110 instead of 100.
    if (grabInput->IsClicked) TiltNozzle(*_head, _prevPos, _mulAngle, kUpperLimit);
}

void StomachWaterHose::OnPress() {
    GrabObjectBase::OnPress();
    PauseGuide();
    // Without this the first update would also count the way since the last hold.
    _prevPos = _head->Position();
    PlaySound("stomach_3_hose");
    waterParticle->On();
    SetStainsReady(true);
}

void StomachWaterHose::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("stomach_3_hose");
    waterParticle->Off();
    SetStainsReady(false);
    if (!_bEnd) PlayGuide();
}

// Each stain washes under its own brush point, the jet's, for as long as the finger stays down.
void StomachWaterHose::SetStainsReady(bool ready) {
    for (const Ref<Scratch>& stain : stains) stain->isTouchReady = ready;
}

void StomachWaterHose::CompleteStain() {
    PlaySound("stomach_3_stain_clean");
    // It counts calls and doesn't look at the stains, so each must report just once. With three
    // stains, the first two calls return here and the third goes on.
    if (++_completeCnt < static_cast<int>(stains.size())) return;
    // Raised before EndPress, so that OnRelease doesn't bring the guide back for a finished job.
    _bEnd = true;
    EndPress();
    SetActiveTouch(false);
    StartRoutine(CReturn());
}

Routine StomachWaterHose::CReturn() {
    constexpr float kRestAngle = 75;
    PauseGuide();
    KillTouchGuide();
    StopSound("stomach_3_hose");
    Tweens::LocalRotate(_head, kRestAngle, 0.5f);
    // The way out has two steps: the hose first goes back to where it stood after sliding in, and
    // then its bundle leaves for the position noted before the slide.
    co_await Tweens::Move(this, returnPos, 0.5f);
    PlaySound("stomach_3_hose_disapppear");
    co_await Tweens::Move(waterHoseBundle, _initPos, 0.5f).SetEase(Ease::InBack);
    if (const Ref<StomachCureActivity> activity = CurrentActivity<StomachCureActivity>()) {
        activity->StartRoutine(activity->CEndStomach());
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
