#pragma once

#include "Scripts/Common/ActivityBase.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// Holds the room and the tools; CureActingBundle plays the steps.
class CureActivity : public ActivityBase {};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
