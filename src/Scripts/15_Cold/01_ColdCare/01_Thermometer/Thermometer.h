#pragma once

#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/ThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer {

// The first tool. The temperature is taken the moment its tip meets the mark on the patient, held or not.
class Thermometer : public GrabObjectBase {
public:
    static void Describe(Fields<Thermometer>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_thermometerMr); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    Ref<SkeletonAnimation> thermometerSkelAnim;
    Ref<GameObject> touchPoint, targetPoint;
    Ref<ThermoGauge> thermoGauge;

    // Where it settles, from the mark as it was at the first press.
    static constexpr Vec2 kRestOffset{2, -0.7f};

private:
    static constexpr auto _idle = "idle", _on = "on";

    Routine CThermometerEvent();

    Ref<Renderer> _thermometerMr;
    bool _thermoActing = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer
