#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

// The spray can. It sprays for as long as it is held, and each tick in the cloud takes its share.
class TickKiller : public GrabObjectBase {
public:
    static void Describe(Fields<TickKiller>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    int KillCount() const { return _killCount; }

    Ref<SpriteRenderer> tickKillerSr;
    Ref<LoopParticleOnOff> sprayParticle;

private:
    void CountTick();

    int _killCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
