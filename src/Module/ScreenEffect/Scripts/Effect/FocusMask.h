#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// A cover in the world whose round hole closes on a point.
class FocusMask : public Component {
public:
    static void Describe(Fields<FocusMask>& fields);

    void SetMaskPos(Vec2 position) { maskTrans->SetPosition(position); }
    void Reset();
    Tween FocusIn(float duration, Action inEndCallback = {});

    Ref<GameObject> maskTrans;
    Curve focusAnimCurve;
    Ref<AudioSource> focusInSound;
};

}  // namespace Brelo::Module::ScreenEffect
