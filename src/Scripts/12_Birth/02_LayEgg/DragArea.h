#pragma once

#include "Module/Input/Scripts/PointerArea.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// A push that slides off its collider ends there, as if the finger had been lifted.
class DragArea : public PointerArea {
public:
    void OnPointerExit() override { EndPress(); }
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
