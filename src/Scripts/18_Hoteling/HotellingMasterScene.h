#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling {

// A guest's night at the hospital hotel: its room and its dinner, its bath, then a snack and bed.
class HotellingMasterScene : public SingletonMasterScene<HotellingMasterScene> {
public:
    enum Activity { kFood, kBath, kCare };

    static void Describe(Fields<HotellingMasterScene>& fields) { fields.Base<MasterScene>(); }
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
