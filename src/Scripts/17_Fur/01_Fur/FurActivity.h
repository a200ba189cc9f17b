#pragma once

#include "Scripts/17_Fur/01_Fur/FurRabbit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

// The first treatment: the collar, ointment on the six sores, and a pad on each.
class FurActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kCollarOn, kGel, kPadOn, kPadsDone };

    static void Describe(Fields<FurActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void StartSpreadGel() { StartRoutine(CStartSpreadGel()); }
    void StartAttachPad() { rabbit->ActiveHurtPoint(); }
    void EndPad() { StartRoutine(CEndPad()); }

    Ref<SupportHand> supportHand;
    Ref<FurRabbit> rabbit;
    Ref<GameObject> zoomBack;

private:
    Routine COpening();
    Routine CStartSpreadGel();
    Routine CEndPad();
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
