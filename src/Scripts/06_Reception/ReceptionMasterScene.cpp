/*
 * Registers the reception's master scene as a component, with behaviour from its base template.
 */
#include "Scripts/06_Reception/ReceptionMasterScene.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

REGISTER_COMPONENT(ReceptionMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
