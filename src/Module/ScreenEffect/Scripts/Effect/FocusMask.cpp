/*
 * Scales a cover down to nothing with a sound, then hides it and tells the caller.
 */
#include "Module/ScreenEffect/Scripts/Effect/FocusMask.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(FocusMask);

void FocusMask::Describe(Fields<FocusMask>& fields) {
    fields.Required("maskTrans", &FocusMask::maskTrans)
        .Required("focusAnimCurve", &FocusMask::focusAnimCurve)
        .Required("focusInSound", &FocusMask::focusInSound);
}

// Needed before another FocusIn, since the one before left the cover inactive at scale 0.
void FocusMask::Reset() {
    constexpr float kOpenScale = 10;
    maskTrans->SetLocalScale(kOpenScale);
    maskTrans->SetActive(true);
}

Tween FocusMask::FocusIn(float duration, Action inEndCallback) {
    focusInSound->Play();
    return Tweens::Scale(maskTrans, 0.0f, duration).SetEase(focusAnimCurve).OnComplete(this, [this, inEndCallback] {
        // Hidden first, so that a callback that calls Reset keeps the cover it has just shown.
        maskTrans->SetActive(false);
        inEndCallback();
    });
}

}  // namespace Brelo::Module::ScreenEffect
