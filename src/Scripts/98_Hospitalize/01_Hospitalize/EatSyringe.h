#pragma once

#include "Scripts/Common/DelayStraightMove.h"
#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

class HospitalizeActivity;

// The syringe of medicine. It is carried to the mouth, and then its plunger is pushed home.
class EatSyringe : public GrabObjectBase {
public:
    static void Describe(Fields<EatSyringe>& fields);
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    void OnPressStick();
    void OnDragStick();
    void OnReleaseStick();
    void EndEat();

    std::vector<Ref<SpriteRenderer>> syringe;
    // Off until the syringe is at the mouth. Its object also has a DelayStraightMove.
    Ref<UserInput> syringeStickInput;
    Ref<SpriteRenderer> eatGuideLine;

private:
    static constexpr float _dragGuideDistance = -0.1f;

    void TurnTo(float degrees);
    void Settle();
    void Swallow();
    void StartNudge(const std::string& soundKey, bool atOnce);

    Ref<HospitalizeActivity> _hospitalizeActivity;
    Ref<DelayStraightMove> _stickMove;
    Ref<GameObject> _eatParticle;
    Tween _rotateTween, _dragGuideSeq, _eatGuideSeq;
    Vec2 _prevPos;
    float _prevX = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
