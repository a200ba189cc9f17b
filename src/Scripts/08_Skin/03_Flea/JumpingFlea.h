#pragma once

#include "Scripts/08_Skin/03_Flea/CatchFlea.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

// A flea in the close-up. It hops between free places until it has had enough spray.
class JumpingFlea : public Component {
public:
    static void Describe(Fields<JumpingFlea>& fields);
    void OnCreate() override;

    void InitJumpingFlea(Vec2 spawnSize);
    void Jump() { _jumpRoutine = StartRoutine(CJump()); }
    // One contact step of spray.
    void StackSprayDuration(Action dieCallback);
    // Turns it to face that place.
    void FlipScale(ObjectRef place);
    void Die();

    int myIndex = -1;
    Ref<CatchFlea> catchFlea;
    Ref<SkeletonAnimation> fleaSkelAnim;

private:
    Routine CJump();
    void Land();

    static constexpr float _dieDuration = 0.4f;
    static constexpr float _jumpWaitDuration = 2;
    // In front of the tufts of fur, and among them.
    static constexpr int _highOrder = 108, _defaultOrder = 106;

    Ref<Rigidbody> _bodyRigid2D;
    float _stackSprayDuration = 0;
    Tween _jumpTween;
    RoutineHandle _jumpRoutine;
    bool _isJump = false, _isDie = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
