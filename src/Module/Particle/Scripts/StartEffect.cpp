#include "Module/Particle/Scripts/StartEffect.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(StartEffect);

void StartEffect::Describe(Fields<StartEffect>& fields) {
    using Self = StartEffect;
    fields.Required("colors", &Self::colors).Optional("moveSpeed", &Self::moveSpeed);
    fields.Optional("sizeSpeed", &Self::sizeSpeed).Optional("colorSpeed", &Self::colorSpeed);
    fields.Optional("minSize", &Self::minSize).Optional("maxSize", &Self::maxSize);
}

void StartEffect::OnFirstFrame() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _direction = {Random::Float(-1, 1), Random::Float(-1, 1)};
    SetLocalScale(Random::Float(minSize, maxSize));
    _spriteRenderer->color = Random::Pick(colors);
}

void StartEffect::OnUpdate() {
    constexpr float kGoneAlpha = 0.01f;
    SetPosition(Position() + Rotated(_direction * moveSpeed, Object().Rotation()));
    Object().SetLocalRotation(Object().LocalRotation() + 1);
    SetLocalScale(LocalScale() * (1 - Clamp01(sizeSpeed * Time::Delta())));
    _spriteRenderer->color.a *= 1 - Clamp01(colorSpeed * Time::Delta());
    if (_spriteRenderer->color.a <= kGoneAlpha) Object().Destroy();
}

}  // namespace Brelo::Module::Particle
