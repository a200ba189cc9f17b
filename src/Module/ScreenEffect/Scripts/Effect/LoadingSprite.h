#pragma once

#include "Module/ScreenEffect/Scripts/Effect/LoadingFrames.h"

namespace Brelo::Module::ScreenEffect {

// The loading picture, on white or over the scene.
class LoadingSprite : public LoadingFrames {
public:
    void OnCreate() override { _backgroundImage = GetComponent<UiImage>(); }

    void StartAnimation(float frameRate, bool acitveBackground);
    void ActiveBackground(bool active);

protected:
    virtual void SetBackground(Color color) { _backgroundImage->color = color; }

private:
    Ref<UiImage> _backgroundImage;
};

}  // namespace Brelo::Module::ScreenEffect
