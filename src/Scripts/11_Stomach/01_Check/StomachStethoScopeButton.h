#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Stethoscope.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

using ::Scripts::Common::StethoTouchPoint;

// The chest piece on the end of the tube, over the tummy. Only the first place rings in, and the touch box is fitted
// at the first touch; a heard place leaves its effect on the chest piece.
class StomachStethoScopeButton : public StethoChestPiece {
public:
    static void Describe(Fields<StomachStethoScopeButton>& fields) { fields.Base<StethoChestPiece>(); }
    StomachStethoScopeButton() {
        _firstPointSoundKey = "stomach_1_temperature_guide_02";
        _bFitAtFirstTouch = true;
    }

private:
    void OnHeard(const StethoTouchPoint& point) override;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
