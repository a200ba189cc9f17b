#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Scripts/Common/GrabObjectBase.h"

namespace Scripts::Common {

// A spot on a skeleton's slot that one tool wipes away: by a number of touches, or by a time of rubbing.
// Its object needs a collider and a Rigidbody.
class SpineReactCollider : public Component {
public:
    static void Describe(Fields<SpineReactCollider>& fields);
    void OnLoaded() override;
    void OnCreate() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

    float CurrAlpha() const { return _currAlpha; }

    Ref<SkeletonAnimation> targetSkelAnim;
    std::string slotName;
    Ref<GrabObjectBase> targetGrabObject;
    Ref<Collider> targetCollider;
    // False rubs the slot in instead of away.
    bool isFade = true;
    bool useDuration = false;
    int endCount = 1;
    float fadeDuration = 0.5f;
    float endDuration = 0;
    float endAlphaPer = 0.1f;

private:
    void SetLeft(float share) { _currAlpha = isFade ? share : 1 - share; }
    Tween FadeSlot(float seconds);

    int _currCount = 0;
    float _currRemainDuration = 0;
    Ref<Rigidbody> _rigidbody2D;
    bool _whileFade = false;
    float _currAlpha = 1;
    Vec2 _prevColPosition;
};

}  // namespace Scripts::Common
