#pragma once

#include <array>
#include "Scripts/16_Hot/02_HotBath/02_Icing/BathIce.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

// The tub, with its water and the places where the ice floats.
class HotBath : public Component {
public:
    static constexpr size_t kIcePlaces = 5;

    static void Describe(Fields<HotBath>& fields);

    // One contact step of showering.
    void ScalingWaters(Action endScaling);
    // Tells whether there was a place for it.
    void DropIce(Ref<_02_Icing::BathIce> ice, Callback<bool> callBack);

    std::vector<Ref<GameObject>> waters, icePoints;

private:
    static constexpr float _fullWaterDuration = 5;

    void Bounce();

    std::array<bool, kIcePlaces> _canDropIce{true, true, true, true, true};
    float _currScale = 0;
    Tween _bounceSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
