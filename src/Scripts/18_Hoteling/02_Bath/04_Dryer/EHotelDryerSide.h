#pragma once

#include <cstdint>

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

// Where the dryer blows from, as the viewer sees it.
enum class EHotelDryerSide : int32_t { Left = 0, Right = 1, None = 2 };

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
