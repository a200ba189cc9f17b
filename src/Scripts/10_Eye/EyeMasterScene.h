#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye {

// The eye room: the wiping and the microscope, the close-up of the eye, then the tear pads and the cure.
class EyeMasterScene : public SingletonMasterScene<EyeMasterScene> {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye
