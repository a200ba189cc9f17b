#pragma once

#include "Scripts/Common/SingletonMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

// Master of the cure's own scene, which speaks with the voice of the department that sent the patient.
class CureMasterScene : public SingletonMasterScene<CureMasterScene> {
public:
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
