#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {

// The nursery where the three eggs hatch.
class EggBirthMasterScene : public SingletonMasterScene<EggBirthMasterScene> {
public:
    static void Describe(Fields<EggBirthMasterScene>& fields);
    void OnCreate() override;
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth
