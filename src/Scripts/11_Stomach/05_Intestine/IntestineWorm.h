#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

// A grinning worm in the intestine. It wanders to and fro until the pill bumps into it.
class IntestineWorm : public Component {
public:
    static constexpr float kSmallScale = 0.7f, kBigScale = 0.85f;

    static void Describe(Fields<IntestineWorm>& fields);
    void OnCreate() override;
    void OnContactBegin(Collider& other) override;

    void InitWorm(bool isSmall);
    float CurrentScale() const { return _currScale; }

private:
    Routine CRandomIdle();
    void StartWandering();

    Ref<Collider> _wormCollider;
    Ref<SkeletonAnimation> _wormSkelAnim;
    Ref<Renderer> _wormMr;
    static constexpr const char *_idle01 = "idle_01", *_idle02 = "idle_02", *_die = "die";
    static constexpr std::array<const char*, 3> _skinName{"blue", "green", "purple"};
    RoutineHandle _randomIdleAnim;
    Tween _randomMoveSeq;
    float _currScale = kBigScale;
};

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
