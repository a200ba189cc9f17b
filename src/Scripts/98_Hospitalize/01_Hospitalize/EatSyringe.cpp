/*
 * Takes the syringe through two stages. First the whole syringe is dragged, and a release at the
 * mouth slides it to the target point, while a release elsewhere returns it to the hand. Settle
 * then hands the input over to the plunger, whose movement makes the patient eat. When the plunger
 * reaches its goal, EndEat closes the stage and sends the syringe out.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/EatSyringe.h"

#include "Scripts/98_Hospitalize/01_Hospitalize/EatAnimalMouth.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeActivity.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

REGISTER_COMPONENT(EatSyringe);

void EatSyringe::Describe(Fields<EatSyringe>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(syringe, syringeStickInput, eatGuideLine);
}

void EatSyringe::OnFirstFrame() {
    RefreshGrabInput(syringe);
    _stickMove = syringeStickInput->GetComponent<DelayStraightMove>();
    syringeStickInput->onPress.Add(this, &EatSyringe::OnPressStick);
    syringeStickInput->onDrag.Add(this, &EatSyringe::OnDragStick);
    syringeStickInput->onRelease.Add(this, &EatSyringe::OnReleaseStick);
    _hospitalizeActivity = CurrentActivity<HospitalizeActivity>();
    _stickMove->onReach.Add(this, &EatSyringe::EndEat);
    // Made once and left paused: OnPress plays it, OnRelease rewinds it for the next try, and
    // Settle kills it.
    _eatGuideSeq = UISetter::TweenSmoothBlinkLoop(eatGuideLine).Pause();
}

void EatSyringe::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    TurnTo(-15);
    RefreshGrabInput(syringe);
    PauseGuide();
    _eatGuideSeq.Play();
}

void EatSyringe::OnRelease() {
    constexpr float kSettleSpeed = 5, kHeightInHand = 0.2f;
    GrabObjectBase::OnRelease();
    _eatGuideSeq.Rewind();
    SetActiveTouch(false);
    // The test point is the react collider's position, not the finger's.
    if (const Ref<EatAnimalMouth> mouth = DropTargetAt<EatAnimalMouth>(reactCollider2D->Position())) {
        Tweens::Move(this, mouth->syringeTargetPoint->Position(), kSettleSpeed)
            .BySpeed()
            .SetEase(Ease::Linear)
            .OnComplete(this, &EatSyringe::Settle);
    } else {
        TurnTo(0);
        supportHand->ReturnTool({}, kHeightInHand);
        PlayGuide();
    }
}

void EatSyringe::TurnTo(float degrees) {
    // A quick press and release would otherwise leave two tweens turning the same child.
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(Object().Child(0), degrees, 0.2f);
}

void EatSyringe::Settle() {
    _eatGuideSeq.Kill();
    PlaySound("drug_1_syringe_stick");
    _hospitalizeActivity->ReadyToEat();
    // Only now can the plunger be pushed, as Settle runs once the move to the mouth is complete.
    syringeStickInput->SetEnabled(true);
    StartNudge("drug_1_pusher_guide", true);
}

void EatSyringe::StartNudge(const std::string& soundKey, bool atOnce) {
    _dragGuideSeq = UISetter::TweenLocalShakeLoop(_stickMove, _dragGuideDistance, soundKey, 1, kEndless, atOnce);
}

void EatSyringe::OnPressStick() {
    PlaySound("drug_1_pusher_select");
    _prevPos = CommonUtil::GetInputWorldPosition2D();
    // A nudge left half done could leave the plunger beyond its goal, where no push would reach it.
    _dragGuideSeq.Rewind().Kill();
    // Read after the rewind, which may itself shift the plunger. An earlier value could make a
    // still finger look like a push.
    _prevX = _stickMove->Position().x;
}

void EatSyringe::OnDragStick() {
    const Vec2 finger = CommonUtil::GetInputWorldPosition2D();
    // The plunger gets the finger's last and present positions, and the exchange keeps the present
    // one for the next drag.
    _stickMove->SetDistance(std::exchange(_prevPos, finger), finger);
    const float x = _stickMove->Position().x;
    // What counts is whether the plunger moved, not the finger. If its x is unchanged the patient
    // only waits with its mouth ready, otherwise it swallows.
    std::exchange(_prevX, x) == x ? _hospitalizeActivity->ReadyToEat() : Swallow();
}

void EatSyringe::Swallow() {
    PlaySoundUnlessPlaying("drug_1_pusher");
    PlaySoundUnlessPlaying(ForPatient("drug_1_{0}_eat"));
    // Drag events come many times in a push, so a new particle is made only when the last one is
    // gone.
    if (!_eatParticle) _eatParticle = SpawnParticle(kSwallow, reactCollider2D->Position());
    _hospitalizeActivity->Eat();
}

void EatSyringe::OnReleaseStick() {
    _hospitalizeActivity->ReadyToEat();
    StartNudge("", false);
}

void EatSyringe::EndEat() {
    // The endless nudge would otherwise go on shaking a plunger that has reached its goal.
    _dragGuideSeq.Kill();
    syringeStickInput->SetEnabled(false);
    UISetter::ImmediatelyScaleEvent(this).OnComplete(this, [this] {
        _hospitalizeActivity->EndEat();
        ObjectOut(kRight, {}, 0.5f);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
