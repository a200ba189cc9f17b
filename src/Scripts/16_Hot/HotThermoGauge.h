#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

// The big thermometer at the left edge, on a canvas. Child 1 is its column; 3 and 4 are the tags for fever and for
// none.
class HotThermoGauge : public Component {
public:
    // The readings, in the order of the treatment.
    static constexpr float kFever = 1, kAfterDrip = 0.75f, kAfterShower = 0.585f, kAfterIce = 0.25f,
                           kAfterDrying = 0.34f, kAfterDrink = 0.26f, kWell = 0.42f;

    static void Describe(Fields<HotThermoGauge>& fields);
    void OnCreate() override;

    Tween In();
    Tween Out();
    void ImmediatelyOut();
    Tween FillGauge(float value, float duration);
    // The low tag stays; the other shrinks away again.
    Tween OnTemperatureTag(Action afterOneSecond, bool isLow);

    std::string gaugeInSoundKey, gaugeOutSoundKey;

private:
    Ref<UiImage> _colorGauge;
    Ref<GameObject> _temperatureTag, _lowTemperatureTag;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
