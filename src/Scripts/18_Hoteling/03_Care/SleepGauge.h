#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

// The gauge over the sleepy guest, filled by stroking: four seconds of strokes and the guest is asleep.
class SleepGauge : public Component {
public:
    static constexpr float kEndDuration = 4, kInitFillX = -2.7f, kFullFillX = -0.7f;

    void OnCreate() override;

    Tween PopUp();
    void FillGauge(float value, Action fillEndCallback);
    Tween PopOut();

    bool CanFill() const { return _canFillGauge; }
    float Stroked() const { return _stackDuration; }

private:
    Ref<GameObject> _fillGauge;
    float _initFillGaugeX = kInitFillX;
    bool _canFillGauge = false;
    float _stackDuration = 0;
    float _endDuration = kEndDuration;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
