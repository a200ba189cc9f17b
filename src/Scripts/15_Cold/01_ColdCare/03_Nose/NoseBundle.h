#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

// The nose in its close-up. First the snot is sucked out of each nostril in turn, four times; then the nose is rinsed
// until its gauge is full. Its object has a body, so that the colliders below it report the nose as theirs.
class NoseBundle : public Component {
public:
    static constexpr int kSnots = 4;

    static void Describe(Fields<NoseBundle>& fields);
    void OnFirstFrame() override;

    // The suction stage. endCallback runs after the last snot.
    void UpSnot(Action endCallback) { StartRoutine(CUpSnot(endCallback)); }
    Routine CUpSnot(Action endCallback);
    // From the beginning of the last suck to its end.
    bool IsSuckingLast() const { return _bSuckingLast; }
    void StickOutBooger();

    // The rinse stage, a frame at a time. endCallback runs 2 s after the rinse is complete.
    void NoseCleansing(Ref<Collider> cleansingCollider, Action endCallback);
    void StopCleansing();
    void OnOffShakeBooger(bool on);
    void DisappearBooger();

    std::vector<Ref<SkeletonAnimation>> noseSnots;
    Ref<SkeletonAnimation> mouth;
    Ref<GameObject> snotBundle;
    std::vector<Ref<BoxCollider>> noseSnotColliders;
    Ref<GameObject> tubeBundle;
    std::vector<Ref<Collider>> tubeColliders;
    Ref<Gauge> cleansingGauge;
    // The first is pushed out to the left, the others to the right.
    std::vector<Ref<GameObject>> coldBoogers;

    // Rinsing seconds after which a water stream that starts again is the second kind.
    static constexpr float kSecondStreamAfter = 5;

private:
    static constexpr auto _idle = "idle", _up = "up", _down = "down", _open = "open";

    Tween _boogerShakeSeq;
    int _snotCount = 0;
    bool _bSuckingLast = false;
    TrackEntry _track;
    int _particleIndex = 0;
    Ref<LoopParticleOnOff> _currLoopParticle;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
