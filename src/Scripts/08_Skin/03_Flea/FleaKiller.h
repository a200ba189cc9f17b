#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

// The flea spray. It sprays for as long as it is held.
class FleaKiller : public GrabObjectBase {
public:
    static void Describe(Fields<FleaKiller>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    Ref<SpriteRenderer> fleaKillerSr;
    Ref<LoopParticleOnOff> sprayParticle;

private:
    void CountFlea();
    void FlyOut();
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
