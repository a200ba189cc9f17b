#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

// Three fleas that hide somewhere in the coat until the magnifier finds them.
class ThreeFlea : public Component {
public:
    static void Describe(Fields<ThreeFlea>& fields);
    void OnCreate() override;

    // Draws the lens over the fleas, and calls back when the child has had a look.
    void ReachMagnifier(ObjectRef magnifier, Action endCallback);

    std::vector<Ref<GameObject>> fleaSpawnPos;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
