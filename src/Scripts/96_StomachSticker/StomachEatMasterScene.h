#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

// The feeding after the ward: one activity, the bar of foods.
class StomachEatMasterScene : public SingletonMasterScene<StomachEatMasterScene> {};

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
