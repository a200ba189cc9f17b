#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScopeButton.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

REGISTER_COMPONENT(StethoScopeButton);

void StethoScopeButton::Describe(Fields<StethoScopeButton>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(touchPoints);
}

void StethoScopeButton::OnCreate() {
    GrabObjectBase::OnCreate();
    SetActiveTouch(false);
    _buttonSr = GetComponent<SpriteRenderer>();
}

void StethoScopeButton::InitScopeButton(Action endCallback) {
    _stethoEndCallback = endCallback;
    returnPos = Position();
    ResetGuide();
    SetActiveTouch(true);
    RefreshGrabInput(_buttonSr);
}

void StethoScopeButton::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &StethoScopeButton::ShowPoint});
    PauseGuide();
}

void StethoScopeButton::ShowPoint() {
    PlaySound("cold_2_temperature_guide_02");
    touchPoints.at(_pointIndex)->SetActive(true);
}

void StethoScopeButton::OnRelease() {
    GrabObjectBase::OnRelease();
    if (_bWaitEvent) return SetActiveTouch(false);
    ReturnToPosition({this, &StethoScopeButton::PlayGuide}, true);
}

void StethoScopeButton::OnContactBegin(Collider& other) {
    constexpr float kSpeed = 5;
    const Ref<StethoTouchPoint> point = other.Object().GetComponent<StethoTouchPoint>();
    if (!point || _bWaitEvent) return;
    _bWaitEvent = true;
    EndPress();
    Tweens::Move(this, point->Position(), kSpeed).BySpeed().OnComplete(this, [this, point] {
        UISetter::TweenScaleBeatCustomScale(this, 1.05f, 0.9f, 1);
        if (point) point->StartRoutine(point->CAutoChargeGaugeEvent({this, [this, point] { Arrive(point); }}));
    });
}

void StethoScopeButton::Arrive(Ref<StethoTouchPoint> point) {
    SpawnParticle(kMeasuredParticle, point->Position());
    ReturnToPosition({this, &StethoScopeButton::UpdateTouchPoint}, true);
}

void StethoScopeButton::UpdateTouchPoint() {
    if (++_pointIndex >= kPoints) {
        SetActiveTouch(false);
        _stethoEndCallback();
        return;
    }
    ShowPoint();
    PlayGuide();
    _bWaitEvent = false;
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
