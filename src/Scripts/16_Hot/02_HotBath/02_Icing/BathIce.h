#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

// An ice cube, on its way from the box to the tub.
class BathIce : public Component {
public:
    static void Describe(Fields<BathIce>& fields);
    void OnCreate() override;

    void Grab(ObjectRef point);
    // Into the water, at the place that is now its parent.
    void JumpToPoint(Action inBathCallback);

    Ref<LoopParticleOnOff> iceTail;

private:
    static constexpr auto _idle = "idle", _up = "up";
    static constexpr int kCarriedOrder = 92, kAfloatOrder = 8, kSplashOrder = 9;

    Ref<BoxCollider> _iceCol;
    Ref<SkeletonAnimation> _iceSkelAnim;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
