#pragma once

#include "Scripts/11_Stomach/04_StomachCure/SuctionStuff.h"
#include "Scripts/Common/DrawBezier.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure {

// Turns a hose's nozzle with the sideways motion of the finger, between 30 degrees and an upper limit.
void TiltNozzle(GameObject& head, Vec2& prevPos, float degreesPerUnit, float upperLimit);

// The suction hose that hangs from the top of the screen. The child takes its nozzle to each swallowed thing, and the
// hose sucks it up; after the seventh it goes.
class StomachSuctionHose : public GrabObjectBase {
public:
    static constexpr int kSuctions = 7;

    static void Describe(Fields<StomachSuctionHose>& fields);
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override { hoseLine->SetLine(DrawBezier::kResolution); }
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void SuctionIn();
    int RemainingSuctions() const { return _remainSuctionCnt; }
    bool IsSucking() const { return _bWaitSuctionEvent; }

    Ref<GameObject> suctionBundle;
    Ref<SkeletonAnimation> suctionHead;
    Ref<DrawBezier> hoseLine;
    Ref<BezierPath> hoseCurveLine;
    Prefab suctionEffectPref;
    Ref<BoxCollider> movableBoundary;

private:
    Routine CSuction(Ref<SuctionStuff> stuff, EParticleColor color);
    void SpawnColorParticle(EParticleColor color);
    Routine CColorParticle(int index);
    Routine CSuctionEffect();
    void SuctionOut();
    float TiltRate() const;

    Vec2 _bundleInitPos;
    static constexpr float _returnLocalAngle = 75;
    Ref<Renderer> _suctionMr;
    Ref<GameObject> _head;
    Vec2 _prevPos;
    static constexpr float _mulAngle = 20;
    bool _bWaitSuctionEvent = false;
    int _remainSuctionCnt = kSuctions;
    RoutineHandle _spawnParticleCor;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_04_StomachCure
