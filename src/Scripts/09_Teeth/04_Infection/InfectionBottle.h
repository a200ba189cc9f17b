#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

// The bottle of gel that the swab stands in. It pulses from the hand's arrival until the swab is taken.
class InfectionBottle : public LinkObjectBase {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
