#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_01_ParrotSurgery {

// Dresses the parrot's full belly in its own colour while the lamps go on.
class ParrotCover : public Component {
public:
    static void Describe(Fields<ParrotCover>& fields);
    void OnFirstFrame() override;

    Ref<SpriteRenderer> stomachCoverSr;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_01_ParrotSurgery
