#pragma once

#include "Scripts/16_Hot/01_HotRinger/DripPlunger.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

class HotRingerActivity;

// The drip stand and its line. Pushing the handle up sends the medicine along the line to the lizard.
class InjectionRinger : public DripPlunger {
public:
    InjectionRinger();

    static void Describe(Fields<InjectionRinger>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    Tween InScene();

    Ref<SkeletonAnimation> lineDownSkelAnim, lineUpSkelAnim;
    Ref<GameObject> nabiParticlePoint;

private:
    void ShowProgress(float remainPer) override;
    void ReachPoint() override { EndInjectionRinger(); }
    Vec2 NeedlePoint() const override { return nabiParticlePoint->Position(); }

    void EndInjectionRinger();

    Ref<HotRingerActivity> _hotRingerActivity;
    Vec2 _initPos;
    TrackEntry _trackDownLine, _trackUpLine;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
