/*
 * Steers the focus overlay directly, with no tween: the wheel changes a stored size, and each
 * update passes it on with the mouse position.
 */
#include "Module/ScreenEffect/Scripts/Samples/FocusTest2.h"

#include "Engine/Content/Fields.h"
#include "Engine/Input/Input.h"
#include "Module/ScreenEffect/Scripts/ScreenEffectManager.h"

namespace Brelo::Module::ScreenEffect {

REGISTER_COMPONENT(FocusTest2);

void FocusTest2::Describe(Fields<FocusTest2>& fields) {
    fields.Optional("texture2D", &FocusTest2::texture2D).Optional("wheelSpeed", &FocusTest2::wheelSpeed);
}

void FocusTest2::OnFirstFrame() {
    Focus& focus = ScreenEffectManager::Instance().Focus();
    focus.SetSize(_scroll);
    focus.SetAlpah(1);
    focus.SetTexture2D(texture2D);
}

void FocusTest2::OnUpdate() {
    constexpr float kAxisPerNotch = 0.01f;
    constexpr float kLargest = 3;
    const Mouse& mouse = Engine::Input::GetMouse();
    // At the default wheelSpeed of 10, a wheel.y of 1 adds 0.1, so 0.3 becomes 0.4. The clamp is
    // on the stored value, so turning back at the limit takes effect at once.
    _scroll = std::clamp(_scroll + mouse.wheel.y * kAxisPerNotch * wheelSpeed, 0.0f, kLargest);
    Focus& focus = ScreenEffectManager::Instance().Focus();
    focus.SetSize(_scroll);
    focus.SetPosition(mouse.position);
}

}  // namespace Brelo::Module::ScreenEffect
