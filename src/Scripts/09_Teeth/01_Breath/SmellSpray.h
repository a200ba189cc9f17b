#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

// The breath spray. It sprays while it is held, and leaves when the fourth cloud is gone.
class SmellSpray : public GrabObjectBase {
public:
    static void Describe(Fields<SmellSpray>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<SkeletonAnimation> spraySkelAnim;
    Ref<LoopParticleOnOff> sprayParticle;

    static constexpr int kClouds = 4;

private:
    void CountCloud();

    int _removeCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
