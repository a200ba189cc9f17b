#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

// Dropped on the leg it stays there; dropped anywhere else it goes back to the hand.
class IceBag : public GrabObjectBase {
public:
    static void Describe(Fields<IceBag>& fields);
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    Ref<LoopParticleOnOff> iceParticle;
};

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
