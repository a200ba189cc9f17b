#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel {

// The pincette with a blob of gel, held on each sore until it is gone.
class EyePincette : public GrabObjectBase {
public:
    static void Describe(Fields<EyePincette>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    Ref<SpriteRenderer> pincetteSr;
    Ref<LoopParticleOnOff> tailParticle;
    int removeCount = 0;

    static constexpr int kWounds = 2;

private:
    void Treated();
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel
