#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach {

// The stomach department: the check with the stethoscope, the mask and the X-ray on the table, the cleaning of the
// stomach, the pill in the intestine, and the table again for the closing, which leaves for the ward.
class StomachMasterScene : public SingletonMasterScene<StomachMasterScene> {
public:
    // Places in the activity list. The table is there twice: it is visited again, last, for the closing.
    static constexpr int kCheck = 0, kTable = 1, kClosing = 2, kCure = 3, kIntestine = 4;

    static void Describe(Fields<StomachMasterScene>& fields);
    void OnCreate() override;

    Asset<Atlas> surgeryAtlas, cureAtlas;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach
