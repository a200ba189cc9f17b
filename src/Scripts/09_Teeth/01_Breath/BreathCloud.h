#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

// One cloud of bad breath. It floats from the mouth to its place, drifts round a small loop and pulses there, and
// shakes while it is sprayed, until two seconds of spray in all have blown it away.
class BreathCloud : public Component {
public:
    static void Describe(Fields<BreathCloud>& fields);
    void OnCreate() override;

    void MoveToPoint() { StartRoutine(CMoveToPoint()); }
    Routine CMoveToPoint();
    void SetShake();
    void SetRotate();
    void SetScaling();
    // One contact step of spray. The callback runs when the cloud is gone.
    void ShakeCloud(Action endCallback);
    void StopShakeCloud() { _shakeSeq.Pause(); }

    float SprayedSeconds() const { return _stackDuration; }

    Ref<SpriteRenderer> cloudSr;
    std::string cloudSpriteName;
    Ref<GameObject> targetPos;
    std::vector<Ref<GameObject>> paths;
    bool isClockWise = true;

    static constexpr float kEndDuration = 2;
    static constexpr float kMinDriftSpeed = 0.2f, kMaxDriftSpeed = 0.35f;

private:
    Ref<Rigidbody> _bodyRigid2D;
    std::vector<Vec2> _paths;
    Tween _scalingSequence, _rotateTween, _shakeSeq;
    float _stackDuration = 0;
    bool _gone = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
