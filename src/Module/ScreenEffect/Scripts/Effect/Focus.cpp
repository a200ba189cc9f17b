/*
 * Places the focus overlay's hole and tweens its size, both through the image's material.
 */
#include "Module/ScreenEffect/Scripts/Effect/Focus.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Tween/Tween.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(Focus);

void Focus::SetPosition(Vec2 screenPosition) {
    // The mask takes a fraction of the screen: (960, 270) on 1920 by 1080 becomes (0.5, 0.25).
    _image->material.SetVector("_MaskPosition", screenPosition / Screen::Size());
}

void Focus::Change(float radius, float duration, Action endCallback) {
    Tweens::Value(
        this, [this] { return Size(); }, [this](float size) { SetSize(size); }, radius, duration)
        .SetEase(_animationCurve)
        .OnComplete(std::move(endCallback));
}

}  // namespace Brelo::Module::ScreenEffect
