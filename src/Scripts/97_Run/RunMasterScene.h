#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

// The gym, where a dog gets its mended leg going again.
class RunMasterScene : public SingletonMasterScene<RunMasterScene> {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
