#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

// A tick in the ear. It wriggles while it is sprayed, and after a second of spray in all it lets go and tumbles away.
class EarTick : public Component {
public:
    static constexpr float kDieSeconds = 1;

    void OnCreate() override;
    void OnFirstFrame() override;

    // One physics step of spray.
    void InSprayArea(Action dieCallback);
    void OutSprayArea();
    void Die(Action dieCallback);

    float StackDuration() const { return _stackDuration; }
    bool IsDie() const { return _isDie; }
    bool IsInSpray() const { return _inSprayArea; }

private:
    static constexpr auto _idle = "idle", _die = "die";

    Ref<SkeletonAnimation> _tickSkelAnim;
    Ref<Collider> _tickCollider2D;
    float _stackDuration = 0;
    bool _inSprayArea = false;
    bool _isDie = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
