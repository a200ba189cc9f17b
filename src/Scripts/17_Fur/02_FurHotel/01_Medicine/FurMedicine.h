#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_01_Medicine {

// The bottle of medicine. Dropped on the bowl it pours, and the rabbit eats; anywhere else it goes back to the hand.
class FurMedicine : public GrabObjectBase {
public:
    static void Describe(Fields<FurMedicine>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    Ref<SkeletonAnimation> medicineBowl;
    Ref<LoopParticleOnOff> eatParticle;

private:
    static constexpr auto _pour = "pour", _out = "out", _up = "up", _down = "down";

    Tween BowlPulse(int loops, bool atOnce);
    Routine CEndMedicine(Vec2 bowlPos);
    Routine CRabbitEat();

    Ref<SkeletonAnimation> _medicineSkelAnim;
    Ref<Renderer> _medicineMr;
    Vec2 _bowlInitPos;
    Tween _bowlGuideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_01_Medicine
