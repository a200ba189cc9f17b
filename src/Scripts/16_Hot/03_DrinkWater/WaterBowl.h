#pragma once

#include "Scripts/16_Hot/03_DrinkWater/DrinkWaterActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

// The bowl on its stand. Once it has the bottle it fills, rises to the lizard, is drunk empty and leaves.
class WaterBowl : public Component {
public:
    static void Describe(Fields<WaterBowl>& fields);
    void OnCreate() override;

    void UpAnim() { StartRoutine(CUpAnimSeq()); }
    Tween BowlOut();

private:
    static constexpr auto _idle02 = "idle_02", _up = "up", _down = "down";

    Routine CUpAnimSeq();

    Ref<SkeletonAnimation> _bowlSkelAnim;
    Ref<DrinkWaterActivity> _drinkActivity;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
