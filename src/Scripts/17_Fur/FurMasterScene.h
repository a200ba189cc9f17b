#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur {

// The rabbit with sore skin: the first treatment, the stay in its hotel room, and the pads taken off. Each activity
// starts its own music.
class FurMasterScene : public SingletonMasterScene<FurMasterScene> {
public:
    enum Activity { kTreatment, kHotel, kRemovePad };

    static void Describe(Fields<FurMasterScene>& fields) { fields.Base<MasterScene>(); }
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur
