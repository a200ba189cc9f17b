#pragma once

#include "Scripts/17_Fur/01_Fur/FurPad.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

// The stack of pads in the hand. The stack itself is never touched: the child takes the pads from the top down.
class FurPadBundle : public GrabObjectBase {
public:
    static void Describe(Fields<FurPadBundle>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void ReadyNextPad();
    const std::vector<Ref<FurPad>>& Pads() const { return _furPadList; }
    int CurrentPadIndex() const { return _currPadIndex; }

    Prefab padPref;

private:
    static constexpr int kFirstOrder = 21;

    void OfferPad(Ref<FurPad> pad);

    std::vector<Ref<FurPad>> _furPadList;
    float _padInterval = 0.15f;
    int _maxPadNum = 6;
    int _currPadIndex = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
