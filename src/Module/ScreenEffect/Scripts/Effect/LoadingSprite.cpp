/*
 * Starts the looping picture with its backing image made opaque white or clear.
 */
#include "Module/ScreenEffect/Scripts/Effect/LoadingSprite.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(LoadingSprite);

void LoadingSprite::StartAnimation(float frameRate, bool acitveBackground) {
    ActiveBackground(acitveBackground);
    StartFrames(frameRate);
}

void LoadingSprite::ActiveBackground(bool active) {
    const float alpha = active ? 1 : 0;
    // Any alpha other than the wanted one counts as a change, so 0.5 is replaced either way; a
    // repeated request only logs.
    if (_backgroundImage->color.a != alpha) return SetBackground(kWhite.WithAlpha(alpha));
    Log::Warning("{}",
                 active ? "이미 Background가 활성화 되어 있습니다." : "이미 Background가 비활성화 되어 있습니다.");
}

}  // namespace Brelo::Module::ScreenEffect
