#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold {

// The cold department: the care of the nose and chest, then the germs in the throat, then the cure scene.
class ColdMasterScene : public SingletonMasterScene<ColdMasterScene> {
public:
    static constexpr int kCare = 0, kBacteria = 1;

    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold
