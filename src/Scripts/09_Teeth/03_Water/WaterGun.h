#pragma once

#include "Scripts/09_Teeth/TouchedThing.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

class MouthWaterArea;

// The water gun on its hose. Its spray washes the crumbs away one by one and fills the mouth; it leaves after the 48th
// crumb.
class WaterGun : public GrabObjectBase {
public:
    using ERemoverPos = EJaw;

    static void Describe(Fields<WaterGun>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

    Ref<SkeletonAnimation> waterGunSkelAnim;
    Ref<MouthWaterArea> mouthWaterArea;
    Ref<DrawBezier> bezierLine;
    Ref<LoopParticleOnOff> sprayParticle;
    ERemoverPos removePos = ERemoverPos::Up;
    int removeCount = 0;

    static constexpr int kCrumbs = 48;
    static constexpr float kUpAngle = 20, kDownAngle = 45;

private:
    Tween _aimTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
