#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// Drops an object from a start point, and puts it back when it touches anything.
class FollowEffect : public Component {
public:
    static void Describe(Fields<FollowEffect>& fields);
    void OnFirstFrame() override { Hold(); }
    void OnContactBegin(Collider&) override { Hold(); }
    void OnFixedUpdate() override;

    void PlayEffect();

    Ref<GameObject> objMain;

private:
    void Hold();

    Vec2 _vectorFirst{0, 3};
    // Empty while it is held. Bodies are kinematic, so the fall is worked out here.
    std::optional<float> _fallSpeed;
};

}  // namespace Brelo::Module::Particle
