#pragma once

#include "Scripts/16_Hot/HotThermoGauge.h"
#include "Scripts/16_Hot/ThermometerPoint.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

// The thermometer that the child brings to the lizard. It measures once and flies away.
class HandThermometer : public GrabObjectBase {
public:
    static void Describe(Fields<HandThermometer>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_handThermoSkelAnim); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    Event<> endThermometer;
    Ref<HotThermoGauge> thermoGauge;
    Ref<GameObject> thermoPoint;
    std::string pointGuideSoundKey, measurementSoundKey;

private:
    static constexpr auto _idle = "idle", _on = "on";
    // In the list of either activity that measures.
    static constexpr int kMeasuredParticle = 0;

    Routine CMeasure(Ref<ThermometerPoint> point);

    Ref<SkeletonAnimation> _handThermoSkelAnim;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
