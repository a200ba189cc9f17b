/*
 * Registers the opening's master scene as a component and adds nothing else.
 */
#include "Scripts/07_Opening/OpeningMasterScene.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_07_Opening {

REGISTER_COMPONENT(OpeningMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_07_Opening
