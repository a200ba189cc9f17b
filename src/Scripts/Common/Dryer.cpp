/*
 * Turns the time a dryer is held over the patient into drying progress. While it is held there,
 * OnUpdate picks a side from the dryer's x and SetDryerSide adds the frame's time, then calls the
 * subclass's hooks for fading, turning and the end.
 */
#include "Scripts/Common/Dryer.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

void Dryer::Describe(Fields<Dryer>& fields) {
    fields.Base<GrabObjectBase>();
    fields.Required("steamParticle", &Dryer::steamParticle);
}

void Dryer::OnCreate() {
    GrabObjectBase::OnCreate();
    _dryerSr = Object().Child(0).GetComponent<SpriteRenderer>();
    RefreshGrabInput(_dryerSr);
}

void Dryer::OnUpdate() {
    if (grabInput->IsClicked && _inArea) SetDryerSide(Position().x > 0 ? ESide::Right : ESide::Left);
}

void Dryer::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(0, _dryerSr);
    PlaySound(SoundKey());
    steamParticle->On();
    PauseGuide();
}

void Dryer::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound(SoundKey());
    steamParticle->Off();
    _currSide = ESide::None;
}

void Dryer::SetDryerSide(ESide side) {
    // Flying out ends the contact, which comes here once more.
    if (_bEnd) return;
    _currSide = side;
    _dryDuration += Time::Delta();
    if (_dryDuration > kDrySeconds) {
        _bEnd = true;
        steamParticle->Off();
        StopSound(SoundKey());
        OnDry();
        return;
    }
    // With _fades at 0 the first fade is due at 2 s, the next at 4 s. A long frame still gives one
    // fade per call.
    if (_dryDuration >= (_fades + 1) * kFadeSeconds) OnDropsFade(++_fades);
    // Drying counts on each call, but the turn is reported only when the side changes.
    if (_currSide == _prevSide) return;
    OnTurn(_currSide);
    // None leaves the picture facing as it last did.
    if (_currSide != ESide::None) _dryerSr->SetLocalScale({_currSide == ESide::Right ? 1 : -1, 1});
    _prevSide = _currSide;
}

}  // namespace Scripts::Common
