/*
 * Passes a call on to the particle system only when isOn really flips, so repeated calls change
 * nothing.
 */
#include "Scripts/Common/LoopParticleOnOff.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(LoopParticleOnOff);

void LoopParticleOnOff::On() {
    if (!std::exchange(isOn, true)) _particleSystem->Play();
}

void LoopParticleOnOff::Off() {
    if (std::exchange(isOn, false)) _particleSystem->Stop();
}

}  // namespace Scripts::Common
