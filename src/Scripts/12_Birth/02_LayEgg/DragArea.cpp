/*
 * Registers the area, whose one override stands in the header.
 */
#include "Scripts/12_Birth/02_LayEgg/DragArea.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

REGISTER_COMPONENT(DragArea);

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
