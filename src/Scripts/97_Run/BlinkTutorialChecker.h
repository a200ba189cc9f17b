#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

// A trigger across the belt. After a while without a tap, the next footprint to come out of it glows.
class BlinkTutorialChecker : public Component {
public:
    void OnContactEnd(Collider& other) override;

    void StartChecker();
    // A glow that is due stays due.
    void ResetChecker();

private:
    bool _bBlink = false;
    RoutineHandle _timer;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
