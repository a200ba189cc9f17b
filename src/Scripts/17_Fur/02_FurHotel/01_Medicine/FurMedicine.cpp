/*
 * Carries the medicine step from the drag to the scratcher. The bowl is parked below the screen at
 * creation and pulses as a hint while the bottle is held. A release over the bowl starts
 * CEndMedicine, which pours and then hands over to CRabbitEat; that routine feeds the rabbit,
 * starts the next step and clears both props away.
 */
#include "Scripts/17_Fur/02_FurHotel/01_Medicine/FurMedicine.h"

#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_01_Medicine {

namespace {
constexpr float kBelowScreen = 3;
}  // namespace

REGISTER_COMPONENT(FurMedicine);

void FurMedicine::Describe(Fields<FurMedicine>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(medicineBowl, eatParticle);
}

void FurMedicine::OnCreate() {
    GrabObjectBase::OnCreate();
    // Kept because CRabbitEat sends the bowl back to this height; with a RealSize height of 5 it
    // is -8.
    _bowlInitPos = {medicineBowl->Position().x, -(RealSize().y + kBelowScreen)};
    medicineBowl->SetPosition(_bowlInitPos);
    _medicineSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _medicineMr = _medicineSkelAnim;
    // Only once the hand has brought it up.
    SetActiveTouch(false);
}

void FurMedicine::OnFirstFrame() {
    RefreshGrabInput(_medicineMr);
    _bowlGuideSeq = BowlPulse(1, true).Pause();
}

Tween FurMedicine::BowlPulse(int loops, bool atOnce) {
    return UISetter::TweenTouchGuideWithCustomScale(medicineBowl, 1.05f, 1.1f, "fur_6_pill_guide", loops, atOnce);
}

void FurMedicine::OnPress() {
    GrabObjectBase::OnPress();
    PauseGuide();
    LeaveHand();
    _bowlGuideSeq.Play();
    FirstTouchEvent(0, {this, [this] { _bowlGuideSeq = BowlPulse(kEndless, false); }});
}

void FurMedicine::OnRelease() {
    constexpr float kAboveHolder = 0.12f;
    GrabObjectBase::OnRelease();
    _bowlGuideSeq.Rewind();
    if (GetReleaseOverlapPointObject(Position()) == ObjectRef(medicineBowl)) {
        StartRoutine(CEndMedicine(medicineBowl->Position()));
        return;
    }
    supportHand->ReturnTool({this, [this] { PlayGuide(); }}, kAboveHolder);
}

Routine FurMedicine::CEndMedicine(Vec2 bowlPos) {
    constexpr Vec2 kAboveBowl{1, 3.44f};
    _bowlGuideSeq.Kill();
    SetActiveTouch(false);
    PlaySound("fur_6_pill_pour");
    co_await Tweens::Move(this, bowlPos + kAboveBowl, 0.5f);
    medicineBowl->Play(_up);
    // Awaited one after the other: the bottle has finished pouring before it moves out, and the
    // rabbit eats after it has left.
    co_await _medicineSkelAnim->Play(_pour);
    co_await _medicineSkelAnim->Play(_out);
    co_await ObjectOut(kRight);
    eatParticle->On();
    StartRoutine(CRabbitEat());
}

Routine FurMedicine::CRabbitEat() {
    CurrentActivity<FurHotelActivity>()->RabbitEat();
    co_await medicineBowl->Play(_down);
    eatParticle->Off();
    // Not awaited: the bowl slides away in half a second while the activity is still in the
    // two-second wait that opens its scratcher step.
    CurrentActivity<FurHotelActivity>()->StartScratcher();
    co_await Tweens::MoveY(medicineBowl, _bowlInitPos.y, 0.5f).SetEase(Ease::InBack);
    medicineBowl->SetActive(false);
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_01_Medicine
