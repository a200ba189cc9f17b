#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

// The bottle that the swab stands in. It pulses until the swab is taken.
class GelBottle : public LinkObjectBase {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
