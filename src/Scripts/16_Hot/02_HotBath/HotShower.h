#pragma once

#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

// The shower that hangs over the tub. It runs while it is held, and goes back up when it is let go.
class HotShower : public GrabObjectBase {
public:
    static void Describe(Fields<HotShower>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { _bathActivity = CurrentActivity<HotBathActivity>(); }
    void OnLateUpdate() override { hoseLine->SetLine(); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void ObjectIn();

    Ref<DrawBezier> hoseLine;
    Ref<LoopParticleOnOff> waterParticle;

private:
    static constexpr float _returnYPos = 3.2f;

    Ref<HotBathActivity> _bathActivity;
    Ref<SpriteRenderer> _showerHead;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
