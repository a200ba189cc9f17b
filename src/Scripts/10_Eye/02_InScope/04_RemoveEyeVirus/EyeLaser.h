#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

// The beam from the laser pen to the ring, drawn pointing up and stretched to reach the ring wherever it goes.
class EyeLaser : public Component {
public:
    static void Describe(Fields<EyeLaser>& fields);
    void OnCreate() override;
    void OnLateUpdate() override;

    void LaserOn();
    void SetDistance(float value) { betweenDistance = value; }

    Ref<GameObject> laserPointer;
    Ref<SpriteRenderer> laserSr;
    // The pen the beam comes from, shown with it.
    Ref<SpriteRenderer> sourceSr;
    float betweenDistance = 1;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
