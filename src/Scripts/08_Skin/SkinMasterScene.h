/*
 * Declares the skin scene's singleton master, which adds only a creation step.
 */
#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin {

class SkinMasterScene : public SingletonMasterScene<SkinMasterScene> {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
