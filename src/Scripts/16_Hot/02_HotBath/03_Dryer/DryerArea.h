#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

// Marks the collider within which drying counts.
class DryerArea : public Component {};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
