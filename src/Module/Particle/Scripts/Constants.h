#pragma once

#include <array>
#include <string>

namespace Brelo::Module::Particle {

// The notes of the artists' preview: which fields of ParticleSystem shape each effect.
struct Constants {
    enum class EPrefabsParticle { Mini, Full, Water, ETC };

    static const std::array<std::string, 12> MINI_INFO;
    static const std::array<std::string, 5> FULL_IFNO;
};

}  // namespace Brelo::Module::Particle
