/*
 * Covers and uncovers the screen by driving the effects that the manager owns; they share its
 * touch blocker and one waiting scene callback. Fades go through RunFade and the frame-based
 * loading screens through Show and Hide, while the focus hole, the focus mask and the spine take
 * their own steps. Hides do their work after a delay, through Later. Fades may overlap, but a
 * cover that is already up refuses a second show.
 */
#include "Module/ScreenEffect/Scripts/ScreenExtension.h"

#include "Engine/Scene/Scenes.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

namespace Brelo::Module::ScreenEffect {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kBlackFadeInSeconds = 3;

ScreenEffectManager& Manager() { return ScreenEffectManager::Instance(); }

// Sets position, size and ease before the caller's Change starts the animation, so that it does
// not run with the values of an earlier focus.
Focus& PrepareFocus(Vec2 screenPosition, float size, Curve ease, Asset<Sprite> texture) {
    Manager().SetTouchable(true);
    Focus& focus = Manager().Focus();
    focus.SetAlpah(1);
    focus.SetPosition(screenPosition);
    focus.SetSize(size);
    if (texture) focus.SetTexture2D(std::move(texture));
    focus.SetEase(std::move(ease));
    return focus;
}

}  // namespace

void ScreenExtension::OnCreate() {
    // The waiting callback lives in this component, which must therefore survive the very scene
    // change it waits for.
    Object().KeepAcrossScenes();
    // The slot is emptied before the callback runs, so a fade or show started in there can leave
    // its own callback for the next load. With nothing waiting, an empty Action is called.
    Scenes::Loaded().Add(this, [this] { std::exchange(_onSceneLoaded, {})(); });
}

void ScreenExtension::FadeInWithWhite(Action endCallback, Action onSceneLoaded) {
    Log::Debug("called FadeInWithWhite");
    Manager().Fade().SetColor(kWhite);
    RunFade(1, kFadeSeconds, endCallback, onSceneLoaded);
}

void ScreenExtension::FadeInWithBlack(Action endCallback, Action onSceneLoaded) {
    Log::Debug("called FadeInWithBlack");
    Manager().Fade().SetColor(kBlack);
    RunFade(1, kBlackFadeInSeconds, endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOut(Action endCallback, Action onSceneLoaded) {
    Log::Debug("called FadeOut");
    Manager().Fade().SetAlpha(1);
    RunFade(0, kFadeSeconds, endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOutWithWhite(Action endCallback, Action onSceneLoaded) {
    Manager().Fade().SetColor(kWhite);
    FadeOut(endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOutWithBlack(Action endCallback, Action onSceneLoaded) {
    Manager().Fade().SetColor(kBlack);
    FadeOut(endCallback, onSceneLoaded);
}

void ScreenExtension::RunFade(float alpha, float seconds, Action endCallback, Action onSceneLoaded) {
    _onSceneLoaded = onSceneLoaded;
    Manager().SetTouchable(true);
    // The number taken here marks the newest fade. If fade 2 starts while fade 1 runs, _fadeCount
    // is 2, so the end of fade 1 finds 1 != 2 and leaves the blocker on, yet still runs its
    // endCallback.
    const auto end = [this, endCallback, fade = ++_fadeCount] {
        // The back key can start the next fade before this one is over, and that one must go on blocking.
        if (fade == _fadeCount) Manager().SetTouchable(false);
        // Comes after the release, so that a fade started in here keeps the block it sets.
        endCallback();
    };
    Manager().Fade().Change(alpha, seconds, Ease::Linear, {this, end});
}

void ScreenExtension::FocusIn(Vec2 screenPosition, float duration, Curve ease, Asset<Sprite> texture,
                              Action endCallback) {
    Log::Debug("called FocusIn");
    const auto end = [endCallback] {
        Log::Debug("end");
        endCallback();
    };
    PrepareFocus(screenPosition, Focus::kOpen, ease, texture).Change(Focus::kClosed, duration, {this, end});
}

void ScreenExtension::FocusOut(Vec2 screenPosition, float duration, Curve ease, Asset<Sprite> texture,
                               Action endCallback) {
    Log::Debug("called FocusOut");
    const auto end = [endCallback] {
        // A later plain FadeOut sets no colour, so it starts from this white unless another fade
        // has set its own.
        Manager().Fade().SetColor(kWhite);
        endCallback();
    };
    PrepareFocus(screenPosition, Focus::kClosed, ease, texture).Change(Focus::kOpen, duration, {this, end});
}

void ScreenExtension::ShowFocusMask(Vec2 position, float duration, Action onFocusInEnd, Action onSceneLoaded) {
    FocusMask& mask = Manager().FocusMask();
    // A refused call returns before it stores anything, so the waiting scene callback stays and
    // onFocusInEnd is not called.
    if (mask.Object().IsActiveSelf()) return Log::Warning("이미 FocusIn 출력중입니다.");
    _onSceneLoaded = onSceneLoaded;
    Manager().SetTouchable(false);
    mask.Reset();
    mask.SetActive(true);
    mask.SetMaskPos(position);
    mask.FocusIn(duration, onFocusInEnd);
}

void ScreenExtension::HideFocusMask(float delay, Action onFocusHide) {
    // Tested at the call, while the mask goes only after the delay; until then it counts as shown
    // and ShowFocusMask refuses.
    if (!Manager().FocusMask().Object().IsActiveSelf()) return Log::Warning("이미 FocusIn 비활성화 되어 있습니다.");
    Later(delay, [onFocusHide] {
        Manager().SetTouchable(false);
        Manager().FocusMask().SetActive(false);
        onFocusHide();
    });
}

Ref<Slider> ScreenExtension::ShowLoadingProgress(bool autoSliding, float frameRate, float sliderMoveAmount,
                                                 Action onSceneLoaded) {
    LoadingProgress& screen = Manager().LoadingProgress();
    if (!Show(screen, "LoadingProgress", onSceneLoaded)) return {};
    return screen.StartAnimation(frameRate, sliderMoveAmount, autoSliding);
}

void ScreenExtension::HideLoadingProgress(float delay) { Hide(Manager().LoadingProgress(), "LoadingProgress", delay); }

void ScreenExtension::ShowLoadingSprite(float frameRate, bool activeBackground, Action onSceneLoaded) {
    LoadingSprite& screen = Manager().LoadingSprite();
    if (Show(screen, "LoadingSprite", onSceneLoaded)) screen.StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::ExpectLoadingSprite() { Manager().LoadingSprite().ExpectPictures(); }

void ScreenExtension::HideLoadingSprite(float delay) { Hide(Manager().LoadingSprite(), "LoadingSprite", delay); }

void ScreenExtension::ShowLoadingSpriteNoBG(float frameRate, bool activeBackground, Action onSceneLoaded) {
    LoadingSprite& screen = Manager().LoadingSpriteNoBG();
    if (Show(screen, "LoadingSprite", onSceneLoaded)) screen.StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSpriteNoBG(float delay) {
    Hide(Manager().LoadingSpriteNoBG(), "LoadingSprite", delay);
}

void ScreenExtension::ShowLoadingSpine(Action onAnimationEnd, Action onSceneLoaded) {
    // A flag stands in for the active state, since the cover is not deactivated here after it
    // closes. It holds from the show until the closing animation has ended.
    if (_isSpinePlaying) return Log::Warning("이미 LoadingSpine은 애니메이션 출력중입니다.");
    _onSceneLoaded = onSceneLoaded;
    _isSpinePlaying = true;
    Manager().SetTouchable(false);
    Manager().LoadingSpine().SetActive(true);
    Manager().LoadingSpine().PlayAnimation("open", onAnimationEnd);
}

void ScreenExtension::HideLoadingSpine(float delay, Action onAnimationEnd) {
    const Action end{this, [this, onAnimationEnd] {
                         // Cleared first, so that onAnimationEnd may show the spine again.
                         _isSpinePlaying = false;
                         onAnimationEnd();
                     }};
    Later(delay, [end] {
        // A cover that was never shown would stand still, and never report.
        Manager().LoadingSpine().SetActive(true);
        Manager().LoadingSpine().PlayAnimation("close", end);
    });
}

// On true the caller starts the animation itself, as the arguments differ from screen to screen. A
// refusal changes neither the blocker nor the waiting callback.
bool ScreenExtension::Show(LoadingFrames& screen, std::string_view name, Action onSceneLoaded) {
    if (screen.Object().IsActiveSelf()) {
        Log::Warning("이미 {}가 활성화 되어 있습니다.", name);
        return false;
    }
    _onSceneLoaded = onSceneLoaded;
    Manager().SetTouchable(true);
    screen.Reset();
    screen.SetActive(true);
    return true;
}

void ScreenExtension::Hide(LoadingFrames& screen, std::string_view name, float delay) {
    if (!screen.Object().IsActiveSelf()) return Log::Warning("이미 {}가 비활성화 되어 있습니다.", name);
    Later(delay, [screen = Ref<LoadingFrames>(screen)] {
        Manager().SetTouchable(false);
        screen->StopAnimation();
        screen->SetActive(false);
    });
}

// Even a delay of 0 goes through the sequence, so callers must not count on the action having run
// when this returns.
void ScreenExtension::Later(float delay, std::function<void()> action) {
    Sequence(this).AppendInterval(delay).OnComplete(this, std::move(action));
}

}  // namespace Brelo::Module::ScreenEffect
