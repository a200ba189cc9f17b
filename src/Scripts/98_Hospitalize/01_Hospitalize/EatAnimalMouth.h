#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// Where the syringe is dropped in the close-up.
class EatAnimalMouth : public Component {
public:
    static void Describe(Fields<EatAnimalMouth>& fields);
    void OnCreate() override { _mouthCollider = GetComponent<Collider>(); }

    Ref<GameObject> syringeTargetPoint;

private:
    Ref<Collider> _mouthCollider;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
