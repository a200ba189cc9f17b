#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

// Is dragged over the coat, and sticks to the fleas when it meets them.
class Magnifier : public GrabObjectBase {
public:
    static void Describe(Fields<Magnifier>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    Ref<SpriteRenderer> magnifierSr;

private:
    void FlyOut(ObjectRef fleas);

    bool _bReach = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
