/*
 * Takes one temperature reading when the held thermometer touches a measuring point. The contact
 * ends the press and starts CMeasure, which moves the thermometer into place, fills the gauge,
 * shows the matching tag and then raises endThermometer. The point's isLowTemp chooses between the
 * fever reading and the well one.
 */
#include "Scripts/16_Hot/HandThermometer.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

REGISTER_COMPONENT(HandThermometer);

void HandThermometer::Describe(Fields<HandThermometer>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(endThermometer, thermoGauge, thermoPoint);
    OPTIONAL_FIELDS(pointGuideSoundKey, measurementSoundKey);
}

void HandThermometer::OnCreate() {
    GrabObjectBase::OnCreate();
    _handThermoSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
}

void HandThermometer::OnPress() {
    GrabObjectBase::OnPress();
    // The spoken hint and the marker belong to the time before the first touch has been recorded;
    // later presses skip them.
    if (!firstTouch) {
        PlaySound(pointGuideSoundKey);
        thermoPoint->SetActive(true);
    }
    TakeFromHand(0, _handThermoSkelAnim);
    PauseGuide();
}

void HandThermometer::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
}

void HandThermometer::OnContactBegin(Collider& other) {
    if (const Ref<ThermometerPoint> point = other.GetComponent<ThermometerPoint>()) StartRoutine(CMeasure(point));
}

Routine HandThermometer::CMeasure(Ref<ThermometerPoint> point) {
    // Touch goes off before the press is ended, so the child can't pick the thermometer up again
    // during the measurement.
    SetActiveTouch(false);
    EndPress();
    co_await point->MoveToPoint(this);

    PlaySound(measurementSoundKey);
    thermoPoint->SetActive(false);
    _handThermoSkelAnim->Loop(_on);
    co_await thermoGauge->FillGauge(point->isLowTemp ? HotThermoGauge::kWell : HotThermoGauge::kFever, 2);

    // Handed to the tag sequence, which runs it between showing the tag and its last step. The
    // gauge leaves too if the reading is low; after a fever reading it stays in view.
    const Action leave{this, [this, point] {
                           SpawnParticle(kMeasuredParticle, point->Position());
                           _handThermoSkelAnim->Loop(_idle);
                           ObjectOut(kRight);
                           if (point->isLowTemp) thermoGauge->Out();
                       }};
    co_await thermoGauge->OnTemperatureTag(leave, point->isLowTemp);
    co_await Seconds(1);
    endThermometer();
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
