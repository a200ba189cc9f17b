#pragma once

#include "Scripts/16_Hot/03_DrinkWater/WaterBowl.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

// The bottle. Dropped on the bowl it turns over and empties; anywhere else it goes back to the hand.
class WaterBottle : public GrabObjectBase {
public:
    static void Describe(Fields<WaterBottle>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    Routine CSequenceStickToBowl(Ref<GameObject> target, Ref<WaterBowl> bowl);

    Ref<SpriteRenderer> guideLine;

private:
    static constexpr auto _down = "down", _idleBase = "idle_0{0}", _turn = "turn";

    Ref<SkeletonAnimation> _bottleSkelAnim;
    Tween _guideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
