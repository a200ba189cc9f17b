#include "Module/Particle/Scripts/TailEffect.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Particle {

REGISTER_COMPONENT(TailEffect);

void TailEffect::Describe(Fields<TailEffect>& fields) {
    using Self = TailEffect;
    fields.Required("objStart", &Self::objStart)
        .Required("objEnd", &Self::objEnd)
        .Required("objParticle", &Self::objParticle);
    fields.Optional("startDelayTime", &Self::startDelayTime).Optional("moveSpeed", &Self::moveSpeed);
    fields.Optional("curveAngle", &Self::curveAngle).Optional("currentType", &Self::currentType);
    fields.Optional("isRepeat", &Self::isRepeat);
}

void TailEffect::PlayEffect() {
    _travel.Stop();
    _startPos = objStart->Position();
    _endPos = objEnd->Position();
    _curPos = (_startPos + _endPos) / 2.0f + Vec2(0, curveAngle);
    objParticle->SetPosition(_startPos);
    _count = 0;
    _travel = StartRoutine(CTravel());
}

void TailEffect::RepeatAction() {
    if (isRepeat) PlayEffect();
}

Routine TailEffect::CTravel() {
    co_await Seconds(startDelayTime);
    if (currentType == TailType::Curve) {
        while (_count < 1) {
            _count += moveSpeed * Time::Delta();
            const float t = Clamp01(_count);
            objParticle->SetPosition(Lerp(Lerp(_startPos, _curPos, t), Lerp(_curPos, _endPos, t), t));
            co_await NextFrame();
        }
    } else {
        for (float elapsed = 0; elapsed < moveSpeed; elapsed += Time::Delta()) {
            objParticle->SetPosition(Lerp(_startPos, _endPos, elapsed / moveSpeed));
            co_await NextFrame();
        }
    }
    RepeatAction();
}

}  // namespace Brelo::Module::Particle
