/*
 * Maps linear progress to eased progress, by a named formula or by a list of values, and reads
 * either from scene data.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Content/Fields.h"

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
        // InBack mirrored: at t 0.5 InBack gives about -0.088, so this gives 1.088.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
    }
    return t;
}

float Curve::operator()(float t) const {
    // A lone value holds for the whole time; an empty list falls back to the ease.
    if (_values.size() < 2) return _values.empty() ? Eased(_ease, t) : _values[0];
    const float place = Clamp01(t) * (_values.size() - 1);
    // For four values t 0.5 is place 1.5, halfway between the second and third. The cap lets t 1
    // use the last pair with fraction 1 instead of reading past the end.
    const size_t index = std::min<size_t>(place, _values.size() - 2);
    return std::lerp(_values[index], _values[index + 1], place - index);
}

void ReadField(const DataNode& node, Curve& curve, ObjectBuilder& builder) {
    Ease ease = Ease::Linear;
    std::vector<float> values;
    node.IsList() ? ReadField(node, values, builder) : ReadField(node, ease, builder);
    curve = node.IsList() ? Curve(std::move(values)) : Curve(ease);
}

}  // namespace Engine
