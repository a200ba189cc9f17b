/*
 * Builds tweens for RectTransform values that are reached through a getter and a setter. Each
 * public function supplies that pair for one value, and Property turns it into a tween targeted at
 * the rectangle.
 */
#include "Engine/Ui/UiTweens.h"

namespace Engine::Tweens {
namespace {

template <class T>
Tween Property(Ref<RectTransform> rect, auto get, void (RectTransform::*set)(T), T to, float seconds) {
    // A null rectangle gives a default Tween, so get and set are not run on it.
    if (!rect) return {};
    // Both lambdas copy what they capture, because the tween outlives this call.
    const auto read = [=] { return get(*rect); };
    const auto write = [=](T value) { (*rect.*set)(value); };
    return Value(rect, read, write, to, seconds).SetTarget(rect);
}

}  // namespace

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    const auto get = [](RectTransform& own) { return own.AnchoredPosition(); };
    return Property(rect, get, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
    const auto get = [](RectTransform& own) { return own.AnchoredPosition().x; };
    return Property(rect, get, &RectTransform::SetAnchoredX, to, seconds);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) {
    const auto get = [](RectTransform& own) { return own.AnchoredPosition().y; };
    return Property(rect, get, &RectTransform::SetAnchoredY, to, seconds);
}

Tween Size(Ref<RectTransform> rect, Vec2 to, float seconds) {
    const auto get = [](RectTransform& own) { return own.Size(); };
    return Property(rect, get, &RectTransform::SetSize, to, seconds);
}

}  // namespace Engine::Tweens
