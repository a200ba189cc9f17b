/*
 * Plays the bowl's part from being filled to leaving, and paces the activity as it goes. The
 * activity's three calls are made from one routine, so drinking has ended and the bowl is gone
 * before the gauge appears.
 */
#include "Scripts/16_Hot/03_DrinkWater/WaterBowl.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

REGISTER_COMPONENT(WaterBowl);

void WaterBowl::Describe(Fields<WaterBowl>& fields) { SCENE_METHODS(UpAnim); }

void WaterBowl::OnCreate() {
    _bowlSkelAnim = GetComponent<SkeletonAnimation>();
    _drinkActivity = CurrentActivity<DrinkWaterActivity>();
}

Routine WaterBowl::CUpAnimSeq() {
    co_await _bowlSkelAnim->PlayThenLoop(_up, _idle02);
    co_await Seconds(1);
    _drinkActivity->SetLizardEatAnim();
    co_await _bowlSkelAnim->Play(_down);
    co_await Seconds(0.5f);
    _drinkActivity->EndDrink();
    PlaySound("hot_6_bottle_disappear");
    co_await BowlOut();
    co_await Seconds(0.5f);
    _drinkActivity->StartThermoGauge();
}

// The target lies below the centre: a RealSize().y of 5 gives y = -10.
Tween WaterBowl::BowlOut() { return Tweens::MoveY(this, -(RealSize().y + 5), 0.5f).SetEase(Ease::InBack); }

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
