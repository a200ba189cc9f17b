#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/RectTransform.h"

// Colours, alphas and fill amounts are fields, so Tweens::Tint, Fade and Value serve for them.
namespace Engine::Tweens {

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween Size(Ref<RectTransform> rect, Vec2 to, float seconds);

}  // namespace Engine::Tweens
