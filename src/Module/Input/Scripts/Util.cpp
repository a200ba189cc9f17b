/*
 * Tells whether the mouse or a touch is over the UI by passing its current position to the event
 * system.
 */
#include "Module/Input/Scripts/Util.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/EventSystem.h"

namespace Brelo::Module::Input::Util {

bool IsMouseOverUI() { return Engine::EventSystem::IsOverUi(Engine::Input::GetMouse().position); }

bool IsTouchOverUI(int touchIndex) {
    const auto& touches = Engine::Input::Touches();
    // touchIndex is a place in the current touch list: with two touches, 0 and 1 are valid and 2
    // is not.
    if (touchIndex < 0 || touchIndex >= std::ssize(touches)) return IsMouseOverUI();
    return Engine::EventSystem::IsOverUi(touches[touchIndex].position);
}

}  // namespace Brelo::Module::Input::Util
