#include "Scripts/11_Stomach/01_Check/StomachStethoScopeButton.h"

#include "Scripts/11_Stomach/01_Check/StomachCheckActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

REGISTER_COMPONENT(StomachStethoScopeButton);

void StomachStethoScopeButton::Describe(Fields<StomachStethoScopeButton>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(touchPoints);
}

void StomachStethoScopeButton::OnCreate() {
    GrabObjectBase::OnCreate();
    SetActiveTouch(false);
    _buttonSr = GetComponent<SpriteRenderer>();
}

void StomachStethoScopeButton::InitScopeButton(Action endCallback) {
    _stethoEndCallback = endCallback;
    returnPos = Position();
    ResetGuide();
    SetActiveTouch(true);
}

void StomachStethoScopeButton::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &StomachStethoScopeButton::FirstShowPoint});
    PauseGuide();
}

// Only the first place rings in; the later ones just appear.
void StomachStethoScopeButton::FirstShowPoint() {
    RefreshGrabInput(_buttonSr);
    PlaySound("stomach_1_temperature_guide_02");
    ShowPoint();
}

void StomachStethoScopeButton::ShowPoint() { touchPoints.at(_pointIndex)->SetActive(true); }

void StomachStethoScopeButton::OnRelease() {
    GrabObjectBase::OnRelease();
    if (_bWaitEvent) return SetActiveTouch(false);
    ReturnToPosition({this, &StomachStethoScopeButton::PlayGuide}, true);
}

void StomachStethoScopeButton::OnContactBegin(Collider& other) {
    constexpr float kSpeed = 5;
    const Ref<StethoTouchPoint> point = other.Object().GetComponent<StethoTouchPoint>();
    if (!point || _bWaitEvent) return;
    _bWaitEvent = true;
    EndPress();
    Tweens::Move(this, point->Position(), kSpeed).BySpeed().OnComplete(this, [this, point] {
        UISetter::TweenScaleBeatCustomScale(this, 1.05f, 0.9f, 1);
        if (point) point->AutoChargeGaugeEvent({this, &StomachStethoScopeButton::Arrive});
    });
}

void StomachStethoScopeButton::Arrive() {
    SpawnParticle(kHeardParticle, Position());
    ReturnToPosition({this, &StomachStethoScopeButton::UpdateTouchPoint}, true);
}

void StomachStethoScopeButton::UpdateTouchPoint() {
    if (++_pointIndex >= kPoints) {
        SetActiveTouch(false);
        _stethoEndCallback();
        return;
    }
    ShowPoint();
    PlayGuide();
    _bWaitEvent = false;
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
