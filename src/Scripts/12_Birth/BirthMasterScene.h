#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth {

// The delivery room: the lamps (the theatre's own activity), then the egg laying.
class BirthMasterScene : public SingletonMasterScene<BirthMasterScene> {
public:
    static void Describe(Fields<BirthMasterScene>& fields);
    void OnCreate() override;

    void MoveToLayEgg() { MoveToActivityScene(1); }

    // The belly's front and the mask's straps.
    Asset<Atlas> surgeryAtlas;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth
