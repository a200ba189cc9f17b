/*
 * Takes the temperature with the tool that the child drags. The first press shows the mark and
 * fixes the resting place; contact with the mark then takes the tool out of the hand and starts
 * the measurement. That routine settles the tool, waits for the gauge, sends both away and asks
 * the activity for the stethoscope. _thermoActing keeps it to a single run.
 */
#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/Thermometer.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer {

REGISTER_COMPONENT(Thermometer);

void Thermometer::Describe(Fields<Thermometer>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(thermometerSkelAnim, touchPoint, targetPoint, thermoGauge);
}

void Thermometer::OnCreate() {
    GrabObjectBase::OnCreate();
    _thermometerMr = thermometerSkelAnim;
}

void Thermometer::OnPress() {
    GrabObjectBase::OnPress();
    if (!firstTouch) {
        PlaySound("cold_1_temperature_guide_02");
        touchPoint->SetActive(true);
        // Fixed from the mark as it stands now: a mark at (1, 1) gives a rest at (3, 0.3), even if
        // the mark moves later.
        targetPoint->SetPosition(touchPoint->Position() + kRestOffset);
    }
    TakeFromHand(0, _thermometerMr);
    PauseGuide();
}

void Thermometer::OnRelease() {
    GrabObjectBase::OnRelease();
    if (!_thermoActing) PlayGuide();
}

void Thermometer::OnContactBegin(Collider& other) {
    if (_thermoActing || other.Object().tag != "Finish") return;
    const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>();
    // Leaves before any state changes, so that a later contact can still start the measurement.
    if (!activity) return;
    touchPoint->SetActive(false);
    // Set before the press is ended, so that OnRelease doesn't bring the guide back.
    _thermoActing = true;
    EndPress();
    SetActiveTouch(false);
    KillTouchGuide();
    // The activity owns the measurement, so that Back, which stops the activity's routines, stops it too.
    activity->StartRoutine(CThermometerEvent());
    activity->SetAnimalCloseAnim();
}

Routine Thermometer::CThermometerEvent() {
    constexpr float kSettleSpeed = 5;
    PlaySound("cold_1_temperature");
    // By speed, not by time: 10 units away takes 2 s, 5 units 1 s.
    co_await Tweens::Move(this, targetPoint->Position(), kSettleSpeed).BySpeed();
    thermometerSkelAnim->Loop(_on);
    co_await thermoGauge->CGaugeToFull();

    SpawnParticle(kMeasuredParticle, touchPoint->Position());
    thermometerSkelAnim->Play(_idle);
    // Not awaited: the gauge slides out while the tool leaves to the right.
    thermoGauge->GaugeOut();
    co_await ObjectOut(kRight);
    co_await Seconds(1);
    if (const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>()) activity->StartStethoScope();
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer
