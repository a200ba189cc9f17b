#pragma once

#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Scratch.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_06_FurSpray {

// Grows the fur back, by wiping away the picture of bare skin that lies over it.
class FurSpray : public GrabObjectBase {
public:
    static void Describe(Fields<FurSpray>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    void SetTailParticle();
    void CompleteFurSpray();

    Ref<SkeletonAnimation> spraySkelAnim;
    Ref<GameObject> particleSpawnPoint;

private:
    Ref<Scratch> _skinScratch;
    int _particleIndex = -1;
    // A flag, since the effect destroys itself and is to be made only once.
    bool _furParticleMade = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_06_FurSpray
