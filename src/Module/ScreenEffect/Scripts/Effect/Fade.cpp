/*
 * Tweens the overlay image to a given alpha with the chosen ease, under the shared tween id, and
 * runs the callback at the end.
 */
#include "Module/ScreenEffect/Scripts/Effect/Fade.h"

#include "Engine/Content/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(Fade);

void Fade::Change(float fadeValue, float fadeDuration, Ease ease, Action endCallback) {
    Tweens::Fade(_image, fadeValue, fadeDuration).SetEase(ease).SetId(kTweenId).OnComplete(std::move(endCallback));
}

}  // namespace Brelo::Module::ScreenEffect
