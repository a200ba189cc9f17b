#pragma once

#include "Scripts/11_Stomach/01_Check/StomachStethoScopeButton.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

// The stethoscope in the hand. Once every place on the tummy is heard the check ends.
class StomachStethoScope : public Stethoscope {
public:
    static void Describe(Fields<StomachStethoScope>& fields) { fields.Base<Stethoscope>(); }
    StomachStethoScope() { _selectSoundKey = "stomach_1_stethoscope_select"; }

private:
    void OnHeardAll() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
