#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

class FurPadBundle;

// A pad from the stack. Dropped on a sore it covers it; anywhere else it jumps back to its place on the stack. The
// last one takes the hand away with it.
class FurPad : public GrabObjectBase {
public:
    static void Describe(Fields<FurPad>& fields) { fields.Base<GrabObjectBase>(); }
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;

    void InitPad(Ref<FurPadBundle> bundle, int order);
    void SetLastPad();
    bool IsLastPad() const { return _isLastPad; }

private:
    void OnLastPress();
    void OnLastRelease();
    void RecordReturnHeight();
    bool CoverSore(bool isLast);

    Ref<SpriteRenderer> _padSr;
    Ref<FurPadBundle> _padBundle;
    float _returnPosY = 0;
    bool _isLastPad = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
