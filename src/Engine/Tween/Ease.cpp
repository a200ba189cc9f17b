#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings a tenth of the way past the end.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::InBack: return t * t * (t - kOvershoot * rest);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
    }
    return t;
}

}  // namespace Engine
