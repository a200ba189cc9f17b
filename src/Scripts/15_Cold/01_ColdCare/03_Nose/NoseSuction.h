#pragma once

#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseBundle.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

// The snot sucker. Brought to the end of a snot, it dives in, follows the snot up into the nostril, sucking, and pulls
// back by itself. It leans in from whichever half of the screen it is on.
class NoseSuction : public GrabObjectBase {
public:
    enum class ENoseSuctionPos { Left, Right };

    static void Describe(Fields<NoseSuction>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { RefreshGrabInput(_suctionMr); }
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;

    void SuctionSnot(Ref<GameObject> targetPoint, Action upCallback);

    Ref<SkeletonAnimation> suctionSkelAnim;
    Ref<LoopParticleOnOff> loopParticle;

    static constexpr float kTilt = 30;
    // From the end of the snot to the nostril, as it is sucked up.
    static constexpr Vec2 kSuckUp{0.32f, 2.65f};
    static constexpr Vec2 kPullBack{1.7f, -1.7f};

private:
    static constexpr auto _idle = "idle", _on = "on";

    void Lean(ENoseSuctionPos side, float seconds);
    void SequenceEnded();
    void LastSnotOut();
    void Leave();

    Ref<Renderer> _suctionMr;
    ENoseSuctionPos _suctionPos = ENoseSuctionPos::Left;
    Tween _rotateTween;
    Ref<NoseBundle> _nose;
    bool _bWaitEvent = false;
    bool _endSuction = false;
    bool _leaveWhenSucked = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
