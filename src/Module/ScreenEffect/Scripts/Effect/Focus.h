#pragma once

#include "Engine/Tween/Ease.h"
#include "Engine/Ui/UiImage.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

// The overlay with a hole that opens and closes round a screen point.
class Focus : public Component {
public:
    static constexpr float kOpen = 2.5f;
    static constexpr float kClosed = 0;

    void OnCreate() override { _image = GetComponent<UiImage>(); }

    void SetPosition(Vec2 screenPosition);
    void SetAlpah(float alpha) { _image->SetAlpha(alpha); }
    // A standard ease or a curve.
    void SetEase(Curve curve) { _animationCurve = std::move(curve); }
    void SetTexture2D(Asset<Sprite> texture) { _image->material.SetTexture("_MaskTex", std::move(texture)); }
    float Size() const { return _image->material.GetFloat("_Scale"); }
    void SetSize(float size) { _image->material.SetFloat("_Scale", size); }
    void Change(float radius, float duration, Action endCallback = {});

private:
    Ref<UiImage> _image;
    Curve _animationCurve = kDefaultEase;
};

}  // namespace Brelo::Module::ScreenEffect
