#pragma once

#include "Scripts/09_Teeth/TeethParticles.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection {

// A sore spot in the close-up of the gum. The first dab lays gel on it and shrinks it; the second makes it vanish.
class InfectionGel : public Component {
public:
    static void Describe(Fields<InfectionGel>& fields) { OPTIONAL_FIELDS(particleOrder); }
    void OnCreate() override;

    void SpreadGel(Action endCallback) { StartRoutine(CSpreadGel(std::move(endCallback))); }
    // The callback runs after the second dab, when the spot is gone.
    Routine CSpreadGel(Action endCallback);

    Ref<GameObject> gelObject;
    Ref<SpriteRenderer> gelSr;
    Ref<SpriteRenderer> infectionSr;
    Ref<Rigidbody> infectionRigid;
    int swabCount = 0;
    // Where its effects draw, inside the close-up.
    int particleOrder = kTartarOrder;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_04_Infection
