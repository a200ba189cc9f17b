#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg {

// A warm little nest that takes one egg.
class EggSeat : public Component {
public:
    static void Describe(Fields<EggSeat>& fields);
    void OnCreate() override { _seatCol = GetComponent<BoxCollider>(); }

    void EggOnSeat(GameObject& egg);

    Ref<GameObject> eggPoint;

private:
    Ref<BoxCollider> _seatCol;
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg
