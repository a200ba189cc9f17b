#pragma once

#include "Scripts/Common/Dryer.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

// Where the dryer blows from, as the viewer sees it.
using EHotelDryerSide = Dryer::ESide;

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
