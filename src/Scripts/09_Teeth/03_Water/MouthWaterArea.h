#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

// The open mouth as the water gun sees it: two seconds of spraying fill it with water.
class MouthWaterArea : public Component {
public:
    static void Describe(Fields<MouthWaterArea>& fields);
    void OnCreate() override { _body = GetComponent<Rigidbody>(); }

    void ActiveWater();
    // One contact step of spraying into the mouth.
    void InWater();

    Ref<GameObject> water;
    float waterCurrScale = 0;

    static constexpr float kScaleDuration = 2;

private:
    Ref<Rigidbody> _body;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
