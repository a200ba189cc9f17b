#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

class RemoveFurPadRabbit;

// A pad on a healed sore. The first touch peels it off the rabbit; dropped in the bin it is gone, and anywhere else it
// waits where it lies.
class RemoveFurPad : public GrabObjectBase {
public:
    static void Describe(Fields<RemoveFurPad>& fields) { fields.Base<GrabObjectBase>(); }
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void InitPad(Ref<RemoveFurPadRabbit> rabbit, int index);
    int Index() const { return _myIndex; }
    bool IsPeeled() const { return firstTouch; }

    bool bInTrashBox = false;

private:
    static constexpr int kInBinOrder = 3;
    static constexpr float kRestScale = 0.9f;

    void Peel();

    int _myIndex = -1;
    Ref<SpriteRenderer> _padSr;
    Ref<RemoveFurPadRabbit> _rabbit;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
