#pragma once

#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseBundle.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

// The rinse tube on its hose. Held in a nostril it rinses, and the nose's gauge fills with the time.
class NoseTube : public GrabObjectBase {
public:
    enum class ENoseTubePos { Left, Right };

    static void Describe(Fields<NoseTube>& fields);
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override { tubeLine->SetLine(DrawBezier::kResolution); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<SpriteRenderer> tubeSr;
    Ref<DrawBezier> tubeLine;
    Ref<LoopParticleOnOff> sprayParticle;
    Ref<Gauge> cleansingGauge;
    Ref<GameObject> popUpGaugeParent;

    static constexpr float kTilt = 30;
    static constexpr float kGaugeX = -3.94f;

private:
    // Above the close-up; the hose one below.
    static constexpr int _defaultOrder = kToolOrder;

    static Ref<NoseBundle> NoseOf(const Collider& area);
    void Lean(ENoseTubePos side);

    bool _inArea = false;
    Ref<NoseBundle> _nose;
    Ref<Collider> _currNoseCollider;
    Ref<LineRenderer> _tubeLineRenderer;
    ENoseTubePos _suctionPos = ENoseTubePos::Right;
    Tween _rotateTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
