#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

struct ScreenData {
    enum class ScreenEffectType { None = -1, Fade, LoadingSpine, LoadingProgress, LoadingAnimation, Length, Focus };

    // The effect picked in the sample scenes; World::Get<ScreenData>() holds it.
    ScreenEffectType curScreenEffectType = ScreenEffectType::Fade;
};

}  // namespace Brelo::Module::ScreenEffect
