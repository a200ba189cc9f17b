#pragma once

#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadRabbit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

// The last step: the sores have healed, and the child peels the six pads off and bins them.
class RemoveFurPadActivity : public ActivityBase {
public:
    // Places in the particle list.
    enum Particle { kPeel, kCheer };

    static void Describe(Fields<RemoveFurPadActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void EndPad() { StartRoutine(CEndPad()); }

    Ref<TrashBox> trashBox;
    Ref<RemoveFurPadRabbit> padRabbit;
    Ref<GameObject> zoomBack;

private:
    Routine COpening();
    Routine CEndPad();
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
