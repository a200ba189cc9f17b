/*
 * Registers the ending's master scene as a component and nothing more.
 */
#include "Scripts/100_Ending/EndingMasterScene.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

REGISTER_COMPONENT(EndingMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
