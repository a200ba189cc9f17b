#pragma once

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

// The hair dryer. Held over the wet guest it blows warm air: the drops fade, the guest turns into the wind, and after
// six seconds of drying the fur is dry.
class HotelDryer : public GrabObjectBase {
public:
    using EHotelDryerSide = _04_Dryer::EHotelDryerSide;
    static constexpr float kEndDuration = 6;

    static void Describe(Fields<HotelDryer>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void SetDryerSide(EHotelDryerSide side);
    void SetDropWaterAlpha();

    float DryDuration() const { return _dryDuration; }
    bool IsDone() const { return _bEnd; }

    Ref<BoxCollider> dryArea;
    Ref<LoopParticleOnOff> steamParticle;

private:
    Ref<HotelBathAnimal> BathAnimalOf(Collider& other) const;

    Ref<SpriteRenderer> _dryerSr;
    Ref<HotelBathActivity> _bathActivity;
    Ref<HotelBathAnimal> _bathAnimal;
    EHotelDryerSide _prevSide = EHotelDryerSide::None, _currSide = EHotelDryerSide::None;
    bool _inArea = false;
    float _dryDuration = 0;
    float _endDuration = kEndDuration;
    float _dropAlphaChangeValue = 2;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
