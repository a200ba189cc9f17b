/*
 * Registers TeethMasterScene as a component and adds no behaviour of its own.
 */
#include "Scripts/09_Teeth/TeethMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

REGISTER_COMPONENT(TeethMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
