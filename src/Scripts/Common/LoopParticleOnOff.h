#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// A switch for the looping effect on or under its object, which may be thrown as often as one likes.
class LoopParticleOnOff : public Component {
public:
    void OnCreate() override { _particleSystem = GetComponentInChildren<ParticleSystem>(); }

    void On();
    void Off();

    bool isOn = false;

private:
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace Scripts::Common
