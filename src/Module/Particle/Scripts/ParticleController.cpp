#include "Module/Particle/Scripts/ParticleController.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(ParticleController);

void ParticleController::Describe(Fields<ParticleController>& fields) {
    using Self = ParticleController;
    fields.Required("objParticles", &Self::objParticles).Method("Reset", &Self::Reset);
    fields.Method("StartSplash", &Self::StartSplash)
        .Method("StartTwinkle", &Self::StartTwinkle)
        .Method("StartSpin", &Self::StartSpin);
    fields.Method("StartBurst", &Self::StartBurst)
        .Method("StartTouch", &Self::StartTouch)
        .Method("StartSteam", &Self::StartSteam);
    fields.Method("StartFlyUp", &Self::StartFlyUp)
        .Method("StartFlyDown", &Self::StartFlyDown)
        .Method("StartTrail", &Self::StartTrail);
    fields.Method("StartFollow", &Self::StartFollow).Method("StartPattern", &Self::StartPattern);
}

void ParticleController::Reset() {
    for (const Ref<GameObject>& effect : objParticles) effect->SetActive(false);
}

void ParticleController::Show(int index) {
    Reset();
    objParticles.at(index)->SetActive(true);
}

}  // namespace Brelo::Module::Particle
