/*
 * Gives the ending a singleton master scene that adds nothing to its base.
 */
#pragma once

#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_100_Ending {

class EndingMasterScene : public SingletonMasterScene<EndingMasterScene> {};

}  // namespace Pomuru_Vetaria::Scripts::_100_Ending
