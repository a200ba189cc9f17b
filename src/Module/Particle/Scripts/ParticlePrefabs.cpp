#include "Module/Particle/Scripts/ParticlePrefabs.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(ParticlePrefabs);

void ParticlePrefabs::Describe(Fields<ParticlePrefabs>& fields) {
    using Self = ParticlePrefabs;
    fields.Optional("objMiniParticles", &Self::objMiniParticles).Optional("objFullParticles", &Self::objFullParticles);
    fields.Optional("objWaterParticles", &Self::objWaterParticles).Optional("objEtcParticles", &Self::objEtcParticles);
}

std::vector<Prefab> ParticlePrefabs::GetParticlePrefabs(Constants::EPrefabsParticle group) const {
    switch (group) {
        case Constants::EPrefabsParticle::Mini: return objMiniParticles;
        case Constants::EPrefabsParticle::Full: return objFullParticles;
        case Constants::EPrefabsParticle::Water: return objWaterParticles;
        case Constants::EPrefabsParticle::ETC: return objEtcParticles;
    }
    return {};
}

}  // namespace Brelo::Module::Particle
