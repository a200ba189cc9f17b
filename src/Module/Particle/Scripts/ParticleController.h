#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// Shows one of eleven standing effects at a time.
class ParticleController : public Component {
public:
    static void Describe(Fields<ParticleController>& fields);

    void Reset();
    void StartSplash() { Show(0); }
    void StartTwinkle() { Show(1); }
    void StartSpin() { Show(2); }
    void StartBurst() { Show(3); }
    void StartTouch() { Show(4); }
    void StartSteam() { Show(5); }
    void StartFlyUp() { Show(6); }
    void StartFlyDown() { Show(7); }
    void StartTrail() { Show(8); }
    void StartFollow() { Show(9); }
    void StartPattern() { Show(10); }

    std::vector<Ref<GameObject>> objParticles;

private:
    void Show(int index);
};

}  // namespace Brelo::Module::Particle
