#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// The oxygen button, which adds icons to the gauge for as long as it is held. Its first two children are its released
// and its pressed picture.
class OxygenGaugeController : public Component {
public:
    static void Describe(Fields<OxygenGaugeController>& fields);
    void OnFirstFrame() override;

    void Increase() { _fill = StartRoutine(CFill()); }
    void OnRelease();

    Ref<UserInput> onOffButtonInput;
    Ref<SpriteRenderer> gaugeIcon;

private:
    static constexpr int kIconsToAdd = 7;
    static constexpr float _gaugeIconInterval = 0.538f;
    static constexpr float _fillWaitDuration = 0.5f;

    Routine CFill();
    void AddIcon();
    void ShowPressed(bool pressed);

    int _count = 0;
    bool _bEnd = false;
    Tween _touchGuideSeq;
    RoutineHandle _fill;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
