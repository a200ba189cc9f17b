#pragma once

#include "Scripts/09_Teeth/TouchedThing.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

// The suction tube on its hose. Held in the water it draws it up, and it leaves when the water has drained.
class Suction : public GrabObjectBase {
public:
    using ESuctionPos = EJaw;

    static void Describe(Fields<Suction>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<SkeletonAnimation> suctionSkelAnim;
    Ref<DrawBezier> bezierLine;
    Ref<LoopParticleOnOff> waterParticle;
    ESuctionPos removePos = ESuctionPos::Up;

    static constexpr float kUpAngle = 20, kDownAngle = 60;

private:
    void Drained();

    Tween _aimTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
