#pragma once

#include "Scripts/12_Birth/02_LayEgg/UltraSonicMonitor.h"
#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/Painting.h"

namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {

// The ultrasound probe on its cable. Rubbed over the belly, it spreads gel, and the more gel, the clearer the eggs
// show on the monitor. Its first child carries its rig.
class UltraSonicChecker : public GrabObjectBase {
public:
    static void Describe(Fields<UltraSonicChecker>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;

    Tween InScene();
    Routine CEndCoverGel();

    Ref<UltraSonicMonitor> monitor;
    Ref<DrawBezier> bezierLine;
    // Where to rub.
    Ref<SpriteRenderer> guideLine;
    // Keeps the probe over the belly from its first grab on.
    Ref<BoxCollider> movableBoundary;
    Ref<Painting> coverGel;
    Ref<SpriteRenderer> gelSr;
    std::string appearSoundKey;

private:
    static constexpr const char* _idle = "idle";
    static constexpr const char* _on = "on";

    void OnGelCompleteStart();
    void OnGelComplete() { StartRoutine(CEndCoverGel()); }
    void FirstGrab();

    Ref<SkeletonAnimation> _checkerSkelAnim;
    float _outX = 0;
    Ref<GameObject> _gelParticle;
};

}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
