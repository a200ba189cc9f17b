/*
 * Slides the thermometer in and out at the left edge, moves its column and pops up the temperature
 * tags. The moves return their tweens, so callers can await them or let them run.
 */
#include "Scripts/16_Hot/HotThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

REGISTER_COMPONENT(HotThermoGauge);

namespace {
constexpr float kShownInset = 0.805f, kHiddenInset = -2;

// Turns a distance from the left edge into canvas units. With a RealSize().x of 9 and a PPU of
// 100, an inset of -2 gives -1100, which is off screen.
float FromLeftEdge(float inset) { return (inset - RealSize().x) * ResolutionManager::PPU; }
}  // namespace

void HotThermoGauge::Describe(Fields<HotThermoGauge>& fields) { OPTIONAL_FIELDS(gaugeInSoundKey, gaugeOutSoundKey); }

void HotThermoGauge::OnCreate() {
    _colorGauge = Object().Child(1).GetComponent<UiImage>();
    _temperatureTag = Object().Child(3);
    _lowTemperatureTag = Object().Child(4);
}

Tween HotThermoGauge::In() {
    PlaySound(gaugeInSoundKey);
    SetLocalPosition({FromLeftEdge(kHiddenInset), RealSize().y * -0.1f * ResolutionManager::PPU});
    return Tweens::LocalMoveX(this, FromLeftEdge(kShownInset), 0.7f).SetEase(Ease::OutBack);
}

Tween HotThermoGauge::Out() {
    PlaySound(gaugeOutSoundKey);
    return Tweens::LocalMoveX(this, FromLeftEdge(kHiddenInset), 1).SetEase(Ease::InBack);
}

void HotThermoGauge::ImmediatelyOut() { Object().SetLocalX(FromLeftEdge(kHiddenInset)); }

Tween HotThermoGauge::FillGauge(float value, float duration) {
    // Writes the value straight away for a zero duration; the tween below then starts and ends on
    // the same value.
    if (duration == 0) _colorGauge->fillAmount = value;
    return Tweens::Value(_colorGauge, _colorGauge->fillAmount, value, duration).SetEase(Ease::Linear);
}

Tween HotThermoGauge::OnTemperatureTag(Action afterOneSecond, bool isLow) {
    const Ref<GameObject> tag = isLow ? _lowTemperatureTag : _temperatureTag;
    // The tag grows for one second and waits for another, so the callback comes at two seconds and
    // the sequence ends at three. The low tag's last step scales it from 1 to 1, which keeps it in
    // view for the same length of time.
    return Sequence(this)
        .Append(Tweens::Scale(tag, 1, 1))
        .AppendInterval(1)
        .AppendCallback(afterOneSecond)
        .Append(Tweens::Scale(tag, isLow ? 1 : 0, 1));
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
