#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

// The soft collar that keeps the rabbit from scratching. Dropped on the rabbit it goes on; anywhere else it goes back
// to the hand.
class NeckCollar : public GrabObjectBase {
public:
    static void Describe(Fields<NeckCollar>& fields) { fields.Base<GrabObjectBase>(); }
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_collarSr); }
    void OnPress() override;
    void OnRelease() override;

private:
    Ref<SpriteRenderer> _collarSr;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
