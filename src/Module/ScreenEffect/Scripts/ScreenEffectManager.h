#pragma once

#include "Engine/Ui/Canvas.h"
#include "Module/ScreenEffect/Scripts/Effect/Fade.h"
#include "Module/ScreenEffect/Scripts/Effect/Focus.h"
#include "Module/ScreenEffect/Scripts/Effect/FocusMask.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingProgress.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingSpine.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingSprite.h"
#include "Module/ScreenEffect/Scripts/Effect/LoadingSpriteNoBG.h"
#include "Module/ScreenEffect/Scripts/ScreenData.h"
#include "Module/ScreenEffect/Scripts/ScreenExtension.h"

namespace Brelo::Module::ScreenEffect {

// Owns the transition canvas, the touch blocker and one of each effect, made on first use and kept for the run.
class ScreenEffectManager : public Core::PersistentSingleton<ScreenEffectManager> {
public:
    void OnCreate() override;
    void OnUpdate() override { SetCanvasCamera(); }

    ScreenEffect::Fade& Fade();
    ScreenEffect::Focus& Focus();
    ScreenEffect::LoadingProgress& LoadingProgress();
    ScreenEffect::LoadingSprite& LoadingSprite();
    ScreenEffect::LoadingSpriteNoBG& LoadingSpriteNoBG();
    ScreenEffect::LoadingSpine& LoadingSpine();
    ScreenEffect::FocusMask& FocusMask();

    // True makes the blocker catch every press, so that neither controls nor the world get one. There is no count.
    void SetTouchable(bool enable) { _blockImage->raycastTarget = enable; }
    bool IsBlocking() const { return _blockImage->raycastTarget; }
    void SetCanvasCamera();

    Ref<ScreenExtension> Extension;

private:
    template <class Effect>
    Effect& OnCanvas(Ref<Effect>& instance, bool shown, float scale = 1);

    Ref<Canvas> _canvasInstance;
    Ref<UiImage> _blockImage;
    Ref<ScreenEffect::Fade> _fadeInstance;
    Ref<ScreenEffect::Focus> _focusInstance;
    Ref<ScreenEffect::LoadingProgress> _loadingProgressInstance;
    Ref<ScreenEffect::LoadingSprite> _loadingSpriteInstance;
    Ref<ScreenEffect::LoadingSpriteNoBG> _loadingSpriteNoBGInstance;
    Ref<ScreenEffect::LoadingSpine> _loadingSpineInstance;
    Ref<ScreenEffect::FocusMask> _loadingFocusMaskInstance;
};

}  // namespace Brelo::Module::ScreenEffect
