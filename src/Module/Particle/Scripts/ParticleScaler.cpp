#include "Module/Particle/Scripts/ParticleScaler.h"

#include "Engine/Content/Fields.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(ParticleScaler);

void ParticleScaler::Describe(Fields<ParticleScaler>& fields) {
    fields.Optional("scaleSize", &ParticleScaler::scaleSize)
        .Optional("particleSortingOrder", &ParticleScaler::particleSortingOrder);
}

void ParticleScaler::PrepareSystems() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->scalesWithParents = true;
        system->sortingOrder = particleSortingOrder;
    }
}

void ParticleScaler::OnFirstFrame() {
    PrepareSystems();
    bool loops = false;
    float longest = 0;
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        loops |= system->loop;
        const float life = system->lifetime.max;
        // The square is the kit's own measure, but it must not cut short a life of less than a second.
        const float seconds = system->duration + std::max(life * life, life) + system->startDelay;
        longest = std::max(longest, seconds / system->simulationSpeed);
    }
    if (loops) return;
    if (longest == 0) return Object().Destroy();
    After(longest, [this] { Object().Destroy(); });
}

void ParticleScaler::SetParticleSortingOrder(int order) {
    particleSortingOrder = order;
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
}

void ParticleScaler::ParticleScaleChange() {
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>(true))
        system->SetLocalScale(scaleSize);
}

}  // namespace Brelo::Module::Particle
