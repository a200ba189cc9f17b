#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Ui/Slider.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::ScreenEffect {

class LoadingFrames;

// Shows and hides what covers the screen. Each call returns at once, and none loads a scene.
// An onSceneLoaded runs once, after the next scene load, so its owner must outlive the present scene. Every fade, and
// every show that is carried out, replaces the one waiting.
class ScreenExtension : public Component {
public:
    void OnCreate() override;

    // Touches are blocked while a fade runs.
    void FadeInWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeInWithBlack(Action endCallback = {}, Action onSceneLoaded = {});
    // In the colour of the last fade.
    void FadeOut(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithBlack(Action endCallback = {}, Action onSceneLoaded = {});

    // Both leave touches blocked. With no texture the hole keeps its last shape.
    void FocusIn(Vec2 screenPosition, float duration, Curve ease, Asset<Sprite> texture, Action endCallback = {});
    void FocusOut(Vec2 screenPosition, float duration, Curve ease, Asset<Sprite> texture, Action endCallback = {});

    void ShowFocusMask(Vec2 position, float duration, Action onFocusInEnd = {}, Action onSceneLoaded = {});
    void HideFocusMask(float delay = 0, Action onFocusHide = {});

    // Empty when it is shown already.
    Ref<Slider> ShowLoadingProgress(bool autoSliding, float frameRate, float sliderMoveAmount,
                                    Action onSceneLoaded = {});
    void HideLoadingProgress(float delay = 0);
    void ShowLoadingSprite(float frameRate, bool activeBackground, Action onSceneLoaded = {});
    // For a move with the loading picture a few seconds off: its pages decode meanwhile, and its first frame need not
    // wait for them.
    void ExpectLoadingSprite();
    void HideLoadingSprite(float delay = 0);
    void ShowLoadingSpriteNoBG(float frameRate, bool activeBackground, Action onSceneLoaded = {});
    void HideLoadingSpriteNoBG(float delay = 0);
    void ShowLoadingSpine(Action onAnimationEnd = {}, Action onSceneLoaded = {});
    void HideLoadingSpine(float delay = 0, Action onAnimationEnd = {});

private:
    void RunFade(float alpha, float seconds, Action endCallback, Action onSceneLoaded);
    // False when it is shown already.
    bool Show(LoadingFrames& screen, std::string_view name, Action onSceneLoaded);
    void Hide(LoadingFrames& screen, std::string_view name, float delay);
    void Later(float delay, std::function<void()> action);

    Action _onSceneLoaded;
    int _fadeCount = 0;
    bool _isSpinePlaying = false;
};

}  // namespace Brelo::Module::ScreenEffect
