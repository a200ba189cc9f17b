#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {
class TeethActivity;
}

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

// The laser that zaps the germs. Every germ that it touches while it is held fills the gauge by one.
class LaserGun : public GrabObjectBase {
public:
    static void Describe(Fields<LaserGun>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    Ref<SkeletonAnimation> laserGunSkelAnim;
    Ref<LoopParticleOnOff> beamParticle;
    Ref<TeethActivity> teethActivity;

private:
    void GaugeFull();
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
