#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall {

// One spot of the guest's body that the shower ball foams and the shower rinses, on a bone of the guest.
class BubbleCollider : public Component {
public:
    static constexpr float kWashSeconds = 0.5f;

    void OnCreate() override;

    void OnBubbleAnim();
    // Called at each physics step of the shower's contact; the callback comes once, after the foam has gone.
    void WashStack(Action endWashCallback);
    void Washing(Action endWashCallback);
    void ActiveCollider(bool active) { _bubbleCollider->SetEnabled(active); }

    bool IsFoamed() const { return _bubbleAnim->IsActive(); }
    bool IsWashed() const { return _bWash; }

private:
    static constexpr auto _on = "on";

    Ref<GameObject> _bubbleAnim;
    Ref<Collider> _bubbleCollider;
    Ref<SkeletonAnimation> _bubbleSkelAnim;
    float _washDuration = kWashSeconds;
    bool _bWash = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall
