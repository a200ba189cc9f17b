/*
 * Turns a held lotion stick into the tool that paints both back paws clean. Pressing opens the
 * paws' scratch layers to touch and letting go closes them; each layer reports when it is done,
 * and the second report ends the bath.
 */
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/MoistureStick.h"

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

REGISTER_COMPONENT(MoistureStick);

void MoistureStick::Describe(Fields<MoistureStick>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(leftFoot, rightFoot, brushPoint);
}

void MoistureStick::OnCreate() {
    GrabObjectBase::OnCreate();
    _stickSr = Object().Child(0).GetComponent<SpriteRenderer>();
    leftFoot->onPaintComplete.Add(this, &MoistureStick::CompleteMoisture);
    rightFoot->onPaintComplete.Add(this, &MoistureStick::CompleteMoisture);
}

void MoistureStick::OnUpdate() {
    constexpr int kEffectOrder = 113;
    constexpr float kAboveTip = 0.2f;
    // This runs every frame, so a splash still held in _splashParticle keeps a new one, and its
    // sound, from starting each time.
    if (!(leftFoot->isDrawing || rightFoot->isDrawing) || _splashParticle) return;
    PlaySound("hotel_6_lotion");
    _splashParticle = &SpawnParticle(HotelBathActivity::kLotion, brushPoint->Position() + Vec2(0, kAboveTip),
                                     brushPoint, kEffectOrder);
}

// Both paws switch together, since the player may rub either one first.
void MoistureStick::SetTouchReady(bool ready) {
    leftFoot->isTouchReady = ready;
    rightFoot->isTouchReady = ready;
}

void MoistureStick::OnPress() {
    constexpr float kHeldTurn = 45;
    GrabObjectBase::OnPress();
    TakeFromHand(kHeldTurn, _stickSr);
    SetTouchReady(true);
    PauseGuide();
}

void MoistureStick::OnRelease() {
    GrabObjectBase::OnRelease();
    SetTouchReady(false);
    if (!endObject) PlayGuide();
}

void MoistureStick::CompleteMoisture() {
    // The first finished paw makes the count 1 and returns; the second makes it 2 and ends the
    // lotion.
    if (++_completeCount <= 1) return;
    // Closed before the stick flies out, so that neither paw takes touches during the exit.
    SetTouchReady(false);
    ObjectOut(kRight, {this, [] { CurrentActivity<HotelBathActivity>()->EndBath(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
