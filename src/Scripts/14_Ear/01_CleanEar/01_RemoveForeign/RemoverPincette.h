#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar {
class CleanEarActivity;
}

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_01_RemoveForeign {

// Picks the leaves out of the ear one at a time and drops each into the bin. Child 1 of its object is the open
// pincette, child 2 the closed one.
class RemoverPincette : public GrabObjectBase {
public:
    static void Describe(Fields<RemoverPincette>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void SetGrabPincette(bool isGrab);
    int ThrowCount() const { return _throwCount; }
    bool IsHolding() const { return !_canGrab; }

    // Its own pictures, and while it holds a leaf, the leaf's last.
    std::vector<Ref<SpriteRenderer>> pincetteSrs;
    Ref<TrashBox> trashBox;

private:
    void Throw();
    void CountLeaf();

    bool _trashBoxIn = false;
    bool _canGrab = true;
    Ref<CleanEarActivity> _earActivity;
    int _throwCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_01_RemoveForeign
