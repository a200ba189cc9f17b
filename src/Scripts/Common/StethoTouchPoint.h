#pragma once

#include "Engine/Scene/Routine.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// A place to listen at: a pulsing mark on its own skeleton, and a small gauge (child 1 is its bar) that fills by itself
// once the chest piece is there. Any department's stethoscope may use it: it knows nothing of the one that comes.
class StethoTouchPoint : public Component {
public:
    static void Describe(Fields<StethoTouchPoint>& fields);
    void OnFirstFrame() override;

    // The callback runs when the gauge has filled and shrunk away; then the place hides itself for good.
    void AutoChargeGaugeEvent(Action eventEndCallback = {}) { StartRoutine(CAutoChargeGaugeEvent(eventEndCallback)); }
    Routine CAutoChargeGaugeEvent(Action eventEndCallback);

    Ref<GameObject> minigaugeBundle;
    std::string autoChargeSoundKey;

private:
    Ref<SkeletonAnimation> _touchPointSkelAnim;
};

}  // namespace Scripts::Common
