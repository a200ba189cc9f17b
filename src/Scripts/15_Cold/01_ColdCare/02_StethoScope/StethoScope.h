#pragma once

#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScopeButton.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

// The stethoscope in the hand. Once every place is heard the nose care comes.
class StethoScope : public Stethoscope {
public:
    static void Describe(Fields<StethoScope>& fields) { fields.Base<Stethoscope>(); }
    StethoScope() { _selectSoundKey = "cold_2_stethoscope_select"; }

private:
    void OnHeardAll() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
