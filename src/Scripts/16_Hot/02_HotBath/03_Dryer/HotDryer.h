#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

// The blow-dryer. It turns to face the lizard from whichever side it is held on.
class HotDryer : public GrabObjectBase {
public:
    enum class ESide { Left, Right, None };

    static void Describe(Fields<HotDryer>& fields);
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<GameObject> dryArea;
    Ref<LoopParticleOnOff> steamParticle;

private:
    void SetDryerSide(ESide side);

    Ref<SpriteRenderer> _dryerSr;
    ESide _prevSide = ESide::None, _currSide = ESide::None;
    bool _inArea = false;
    float _dryDuration = 6;
    float _currAlpha = 1;
    // The drying time left at which the drops fade next.
    float _dropChangeValue = 4;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
