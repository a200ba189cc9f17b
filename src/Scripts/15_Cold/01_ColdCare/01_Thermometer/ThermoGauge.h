#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer {

// The big thermometer that slides in at the left edge. Its parent counts in design pixels; its children in units.
class ThermoGauge : public Component {
public:
    static void Describe(Fields<ThermoGauge>& fields);

    void GaugeIn(Action inEndCallback = {});
    // Switches the gauge off once it is out.
    void GaugeOut(Action outEndCallback = {});
    void GaugeToFull(Action endCallback = {}) { StartRoutine(CGaugeToFull(endCallback)); }
    // The red column rises to the top, and the red mark pops.
    Routine CGaugeToFull(Action endCallback = {});

    std::string gaugeInSoundKey, gaugeOutSoundKey;
    Ref<GameObject> gaugeMask, redTag;

    static constexpr float kFullMaskY = 4.65f;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer
