/*
 * Slides the big thermometer in and out at the left edge and plays its rise. Both slides move
 * between two insets from that edge, whatever the width of the view. Thermometer awaits
 * CGaugeToFull and then sends the gauge out.
 */
#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/ThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer {

REGISTER_COMPONENT(ThermoGauge);

namespace {
constexpr float kShownInset = 0.805f, kHiddenInset = -2;

// Turns an inset in units into the parent's pixels. With RealSize().x at 5, the shown inset gives
// -4.195 * PPU and the hidden one -7 * PPU, two units beyond the edge.
float FromLeftEdge(float inset) { return (inset - RealSize().x) * ResolutionManager::PPU; }
}  // namespace

void ThermoGauge::Describe(Fields<ThermoGauge>& fields) {
    REQUIRED_FIELDS(gaugeMask, redTag);
    OPTIONAL_FIELDS(gaugeInSoundKey, gaugeOutSoundKey);
}

void ThermoGauge::GaugeIn(Action inEndCallback) {
    PlaySound(gaugeInSoundKey);
    SetLocalPosition({FromLeftEdge(kHiddenInset), -0.1f * RealSize().y * ResolutionManager::PPU});
    Tweens::LocalMoveX(this, FromLeftEdge(kShownInset), 0.7f).SetEase(Ease::OutBack).OnComplete(inEndCallback);
}

void ThermoGauge::GaugeOut(Action outEndCallback) {
    PlaySound(gaugeOutSoundKey);
    Tweens::LocalMoveX(this, FromLeftEdge(kHiddenInset), 1)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this, outEndCallback] {
            // The callback runs while the gauge is still active.
            outEndCallback();
            SetActive(false);
        });
}

Routine ThermoGauge::CGaugeToFull(Action endCallback) {
    co_await Tweens::LocalMoveY(gaugeMask, kFullMaskY, 2).SetEase(Ease::Linear);
    co_await Tweens::Scale(redTag, 1, 0.5f);
    co_await Seconds(1);
    endCallback();
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_01_Thermometer
