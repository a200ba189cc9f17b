/*
 * Registers the fur master scene, whose class is defined in its header.
 */
#include "Scripts/17_Fur/FurMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur {

REGISTER_COMPONENT(FurMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur
