/*
 * Adds up stroking time and shows it as a sliding fill. FillGauge counts nothing until PopUp's
 * tween has finished; when the time is reached it shuts itself, calls back and lets PopOut follow
 * the last slide.
 */
#include "Scripts/18_Hoteling/03_Care/SleepGauge.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

REGISTER_COMPONENT(SleepGauge);

void SleepGauge::OnCreate() {
    _fillGauge = &Object().Child(1);
    _fillGauge->SetLocalPosition({_initFillGaugeX, 0});
}

Tween SleepGauge::PopUp() {
    PlaySound("hotel_8_gauge_appear");
    return Tweens::Scale(this, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { _canFillGauge = true; });
}

void SleepGauge::FillGauge(float value, Action fillEndCallback) {
    if (!_canFillGauge) return;
    _stackDuration += value;
    const float share = std::min(1.0f, _stackDuration / _endDuration);
    // After 2 of 4 seconds the share is 0.5 and x is -2.7 + 2 * 0.5 = -1.7. A full share gives
    // -0.7, and the closing tween covers the rest to 0.
    _fillGauge->SetLocalPosition({_initFillGaugeX + (kFullFillX - _initFillGaugeX) * share, 0});
    if (_stackDuration < _endDuration) return;
    // Cleared before the callback, so later strokes cannot trigger it again.
    _canFillGauge = false;
    Tweens::LocalMoveX(_fillGauge, 0, 0.5f).OnComplete(this, [this] { PopOut(); });
    fillEndCallback();
}

Tween SleepGauge::PopOut() {
    PlaySound("hotel_8_gauge_disappear");
    return Tweens::Scale(this, 0, 0.5f).SetEase(Ease::InBack);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
