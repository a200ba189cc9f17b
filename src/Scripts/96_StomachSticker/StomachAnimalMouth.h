#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

class StomachFood;

// Marks the patient's mouth, where foods are dropped.
class StomachAnimalMouth : public Component {
public:
    static void Describe(Fields<StomachAnimalMouth>&) {}
    // Hands the food to the activity, which says whether it may be eaten.
    void CheckFood(Ref<StomachFood> food, std::function<void(bool)> verdict);
};

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
