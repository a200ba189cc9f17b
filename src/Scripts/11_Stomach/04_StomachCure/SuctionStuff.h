#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

// The colour of the splash at the nozzle while a thing is sucked up.
enum class EParticleColor { Brown = 0, Red = 1, Purple = 2, Green = 3, None = 4 };

// One swallowed thing in the stomach, waiting for the suction hose.
class SuctionStuff : public Component {
public:
    static void Describe(Fields<SuctionStuff>& fields);
    void OnFirstFrame() override;

    // It is taken: nothing touches it any more.
    void Suction();

    // Where the nozzle goes to suck it, and how far the nozzle tilts there.
    Ref<GameObject> suctionPoint;
    float suctionAngle = 75;
    EParticleColor particleColor = EParticleColor::None;
    std::string stuffSpriteName;

private:
    Ref<Collider> _stuffCollider;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
