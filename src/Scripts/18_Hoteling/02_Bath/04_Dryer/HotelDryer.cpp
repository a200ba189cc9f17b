#include "Scripts/18_Hoteling/02_Bath/04_Dryer/HotelDryer.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

REGISTER_COMPONENT(HotelDryer);

void HotelDryer::Describe(Fields<HotelDryer>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(dryArea, steamParticle);
}

void HotelDryer::OnCreate() {
    GrabObjectBase::OnCreate();
    _dryerSr = Object().Child(0).GetComponent<SpriteRenderer>();
    RefreshGrabInput(_dryerSr);
}

void HotelDryer::OnFirstFrame() {
    _bathActivity = CurrentActivity<HotelBathActivity>();
    const Ref<Rigidbody> body = dryArea->Body();
    _bathAnimal = body ? body->GetComponent<HotelBathAnimal>() : nullptr;
}

Ref<HotelBathAnimal> HotelDryer::BathAnimalOf(Collider& other) const {
    const Ref<Rigidbody> body = other.Body();
    return body ? body->GetComponent<HotelBathAnimal>() : nullptr;
}

void HotelDryer::OnUpdate() {
    if (grabInput->IsClicked && _inArea) {
        SetDryerSide(Position().x > 0 ? EHotelDryerSide::Right : EHotelDryerSide::Left);
    }
}

void HotelDryer::OnPress() {
    GrabObjectBase::OnPress();
    if (!firstTouch) dryArea->SetEnabled(true);
    TakeFromHand(0, _dryerSr);
    PlaySound("hotel_5_dryer");
    steamParticle->On();
    PauseGuide();
}

void HotelDryer::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("hotel_5_dryer");
    steamParticle->Off();
    // Flying out ends the press too, so the dry guest stops leaning into the wind.
    _currSide = EHotelDryerSide::None;
    if (_bathAnimal) _bathAnimal->SetDryAnim(_currSide);
    if (!endObject) PlayGuide();
}

void HotelDryer::OnContactBegin(Collider& other) {
    if (BathAnimalOf(other)) _inArea = true;
}

void HotelDryer::OnContactEnd(Collider& other) {
    if (!BathAnimalOf(other)) return;
    _inArea = false;
    // Letting go ends the contact too, but that is no leaving of the guest: pressed again on the same side, the dryer
    // must not turn the guest once more.
    if (grabInput->IsClicked) SetDryerSide(EHotelDryerSide::None);
}

void HotelDryer::SetDryerSide(EHotelDryerSide side) {
    // Flying out ends the contact, which comes here once more.
    if (_bEnd) return;
    _currSide = side;
    _dryDuration += Time::Delta();
    if (_dryDuration > _endDuration) {
        _bEnd = true;
        _bathAnimal->SetWetFur(false);
        _bathAnimal->SetWaterDrop(false);
        _bathAnimal->ActiveBodyCollider(false);
        steamParticle->Off();
        StopSound("hotel_5_dryer");
        ObjectOut(kRight, {this, [this] { _bathActivity->EndDryer(); }});
        return;
    }
    SetDropWaterAlpha();
    if (_currSide == _prevSide) return;
    _bathAnimal->SetDryAnim(_currSide);
    if (_currSide == EHotelDryerSide::Right) _dryerSr->Object().SetLocalScale({1, 1});
    if (_currSide == EHotelDryerSide::Left) _dryerSr->Object().SetLocalScale({-1, 1});
    _prevSide = _currSide;
}

void HotelDryer::SetDropWaterAlpha() {
    constexpr float kStep = 2, kFade = 0.5f * 0.33f;
    if (_dryDuration < _dropAlphaChangeValue) return;
    _bathAnimal->SetWaterDropAlpha(1 - _dropAlphaChangeValue * kFade);
    _dropAlphaChangeValue += kStep;
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
