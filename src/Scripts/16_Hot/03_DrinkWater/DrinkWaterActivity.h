#pragma once

#include "Scripts/16_Hot/HotThermoGauge.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

// The drink of water, the second temperature, and the way to the ending.
class DrinkWaterActivity : public ActivityBase {
public:
    // Places in the particle list. The water goes on until it is destroyed.
    enum Particle { kWater = 1, kJoy };

    static void Describe(Fields<DrinkWaterActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    // The bowl calls these three, in this order.
    void SetLizardEatAnim();
    void EndDrink();
    void StartThermoGauge();
    void EndHot() { StartRoutine(CEndHot()); }

    Ref<SkeletonAnimation> lizardSkelAnim;
    Ref<HotThermoGauge> thermoGauge;
    Ref<SupportHand> supportHand;
    Ref<GameObject> waterParticlePoint, backAll;

private:
    static constexpr auto _eat = "eat", _joy03 = "joy_03", _idle05 = "idle_05", _happy = "happy";

    Routine COpening();
    Routine CEndDrink();
    Routine CEndHot();

    Ref<GameObject> _waterParticle;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
