#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

// A crumb of tartar left in the mouth, which the water gun washes away.
class TartarPiece : public Component {
public:
    void OnCreate() override { _collider = GetComponent<Collider>(); }

    void RemovePiece();

private:
    Ref<Collider> _collider;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
