/*
 * Gives the opening a master scene type of its own, built on the singleton template.
 */
#pragma once

#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_07_Opening {

class OpeningMasterScene : public SingletonMasterScene<OpeningMasterScene> {};

}  // namespace Pomuru_Vetaria::Scripts::_07_Opening
