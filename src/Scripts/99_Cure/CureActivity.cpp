/*
 * Registers the activity, which adds no behaviour of its own.
 */
#include "Scripts/99_Cure/CureActivity.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(CureActivity);

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
