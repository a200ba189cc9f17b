#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

// The dental room. Its one activity starts the music.
class TeethMasterScene : public SingletonMasterScene<TeethMasterScene> {};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
