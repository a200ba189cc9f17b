#include "Scripts/18_Hoteling/02_Bath/04_Dryer/HotelDryer.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer {

REGISTER_COMPONENT(HotelDryer);

void HotelDryer::Describe(Fields<HotelDryer>& fields) {
    fields.Base<Dryer>();
    REQUIRED_FIELDS(dryArea);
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

void HotelDryer::OnPress() {
    if (!firstTouch) dryArea->SetEnabled(true);
    Dryer::OnPress();
}

void HotelDryer::OnRelease() {
    Dryer::OnRelease();
    // Flying out ends the press too, so the dry guest stops leaning into the wind.
    if (_bathAnimal) _bathAnimal->SetDryAnim(ESide::None);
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
    if (grabInput->IsClicked) SetDryerSide(ESide::None);
}

void HotelDryer::OnDry() {
    _bathAnimal->SetWetFur(false);
    _bathAnimal->SetWaterDrop(false);
    _bathAnimal->ActiveBodyCollider(false);
    ObjectOut(kRight, {this, [this] { _bathActivity->EndDryer(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_04_Dryer
