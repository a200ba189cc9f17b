#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// On every effect: draws it above the scene, lets it scale with its parent, and removes a one-shot effect when over.
class ParticleScaler : public Component {
public:
    static void Describe(Fields<ParticleScaler>& fields);
    void OnFirstFrame() override;

    // The order and the scaling, as the first frame sets them.
    void PrepareSystems();
    void SetParticleSortingOrder(int order);
    void ParticleScaleChange();

    float scaleSize = 1;
    int particleSortingOrder = 990;
};

}  // namespace Brelo::Module::Particle
