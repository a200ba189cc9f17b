#pragma once

#include "Engine/Tween/Ease.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// The overlay that covers the screen in one colour.
class Fade : public Component {
public:
    // The clean-ups of a scene change spare the tweens with this id.
    static constexpr const char* kTweenId = "FadeAnim";

    void OnCreate() override { _image = GetComponent<UiImage>(); }

    // Keeps the present alpha.
    void SetColor(Color color) { _image->color = color.WithAlpha(_image->color.a); }
    void SetAlpha(float alpha) { _image->SetAlpha(alpha); }
    void Change(float fadeValue, float fadeDuration, Ease ease, Action endCallback = {});

private:
    Ref<UiImage> _image;
};

}  // namespace Brelo::Module::ScreenEffect
