/*
 * Closes and opens the focus overlay by turns, from the state of the mouse buttons. OnUpdate
 * starts an animation only when none is running and the last one went the other way; Begin hands
 * it the action that records its end.
 */
#include "Module/ScreenEffect/Scripts/Samples/FocusTest1.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(FocusTest1);

void FocusTest1::Describe(Fields<FocusTest1>& fields) {
    fields.Optional("focusTexture", &FocusTest1::focusTexture)
        .Required("focusInAnimationCurve", &FocusTest1::focusInAnimationCurve)
        .Required("focusOutAnimationCurve", &FocusTest1::focusOutAnimationCurve);
}

void FocusTest1::OnUpdate() {
    if (_isFocusing) return;
    const Mouse& mouse = Engine::Input::GetMouse();
    ScreenExtension& screen = *ScreenEffectManager::Instance().Extension;
    // A button held for many frames starts one animation, since _focusOut turns false when it
    // ends.
    if (mouse.held && _focusOut) {
        screen.FocusIn(mouse.position, 1, focusInAnimationCurve, focusTexture, Begin(true));
    } else if (mouse.rightHeld && _focusIn) {
        screen.FocusOut(mouse.position, 1, focusOutAnimationCurve, focusTexture, Begin(false));
    }
}

Action FocusTest1::Begin(bool closing) {
    _isFocusing = true;
    return {this, [this, closing] {
                _isFocusing = false;
                _focusIn = closing;
                _focusOut = !closing;
            }};
}

}  // namespace Brelo::Module::ScreenEffect
