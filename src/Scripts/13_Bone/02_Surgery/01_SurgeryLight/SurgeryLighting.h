#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

// An operating lamp. Its children are the lamp off, the lamp on and its beam.
class SurgeryLighting : public Component {
public:
    void LightOn();
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
