#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

// A piece of the guest's furniture where the child put it, in the guest's kind: "sofa", "toilet" or "house".
class GuestFurniture : public Component {
public:
    static void Describe(Fields<GuestFurniture>& fields);
    void OnFirstFrame() override;

    std::string kind;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
