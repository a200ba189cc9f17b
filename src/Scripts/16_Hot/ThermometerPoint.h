#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

// Where the temperature is taken. The thermometer comes to rest at its first child.
class ThermometerPoint : public Component {
public:
    static void Describe(Fields<ThermometerPoint>& fields);
    void OnCreate() override { _targetPoint = Object().Child(0); }

    Tween MoveToPoint(ObjectRef thermometer) const;

    bool isLowTemp = false;

private:
    Ref<GameObject> _targetPoint;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
