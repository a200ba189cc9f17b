/*
 * Holds objMain at its start point until PlayEffect releases it, then moves it down by hand on
 * each fixed update.
 */
#include "Module/Particle/Scripts/FollowEffect.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(FollowEffect);

void FollowEffect::Describe(Fields<FollowEffect>& fields) { fields.Required("objMain", &FollowEffect::objMain); }

void FollowEffect::Hold() {
    _fallSpeed.reset();
    objMain->SetPosition(_vectorFirst);
}

void FollowEffect::PlayEffect() {
    Hold();
    // Must follow Hold, which empties the speed; 0 means falling from rest, not held.
    _fallSpeed = 0;
}

void FollowEffect::OnFixedUpdate() {
    constexpr float kGravity = 9.81f;
    if (!_fallSpeed) return;
    *_fallSpeed += kGravity * Time::Delta();
    // Uses the speed just increased: with a step of 0.02 the first speed is 0.1962 and the first
    // drop 0.003924.
    objMain->SetY(objMain->Position().y - *_fallSpeed * Time::Delta());
}

}  // namespace Brelo::Module::Particle
