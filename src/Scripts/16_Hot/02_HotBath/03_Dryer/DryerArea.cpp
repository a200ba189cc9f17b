/*
 * Registers the marker component that HotDryer looks for on colliders it touches.
 */
#include "Scripts/16_Hot/02_HotBath/03_Dryer/DryerArea.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

REGISTER_COMPONENT(DryerArea);

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
