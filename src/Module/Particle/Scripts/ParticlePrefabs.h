#pragma once

#include "Engine/Content/Prefab.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Particle/Scripts/Constants.h"

namespace Brelo::Module::Particle {

// The effects that the preview offers, by group.
class ParticlePrefabs : public Component {
public:
    static void Describe(Fields<ParticlePrefabs>& fields);

    std::vector<Prefab> GetParticlePrefabs(Constants::EPrefabsParticle group) const;

    std::vector<Prefab> objMiniParticles;
    std::vector<Prefab> objFullParticles;
    std::vector<Prefab> objWaterParticles;
    std::vector<Prefab> objEtcParticles;
};

}  // namespace Brelo::Module::Particle
