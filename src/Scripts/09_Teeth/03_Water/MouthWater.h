#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

// The water in the mouth. The suction draws it down to a third, and then it drains away.
class MouthWater : public Component {
public:
    void OnCreate() override;

    // One contact step of suction. The callback runs once, when the water is drained.
    void SuctionWater(Action endCallback);

    float currScaleTime = 0;
    float remainPer = 1;
    bool endSuction = false;

    static constexpr float kWaterScaleTime = 3;
    static constexpr float kDrainedShare = 0.35f;

private:
    Ref<Rigidbody> _body;
    Tween _shrink;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
