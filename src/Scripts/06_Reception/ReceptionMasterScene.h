/*
 * Gives the reception a master scene type of its own, inheriting everything from the singleton
 * template.
 */
#pragma once

#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_06_Reception {

class ReceptionMasterScene : public SingletonMasterScene<ReceptionMasterScene> {};

}  // namespace Pomuru_Vetaria::Scripts::_06_Reception
