#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Stethoscope.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

using ::Scripts::Common::StethoTouchPoint;

// The chest piece on the end of the tube. Each place rings in as it shows, and a heard place leaves its effect there.
class StethoScopeButton : public StethoChestPiece {
public:
    static void Describe(Fields<StethoScopeButton>& fields) { fields.Base<StethoChestPiece>(); }
    StethoScopeButton() { _firstPointSoundKey = _nextPointSoundKey = "cold_2_temperature_guide_02"; }

private:
    void OnHeard(const StethoTouchPoint& point) override;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
