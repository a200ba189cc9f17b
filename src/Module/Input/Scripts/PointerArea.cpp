/*
 * Compares where the pointer was on the last update with where it is now, and reports an exit when
 * it leaves the collider while still down.
 */
#include "Module/Input/Scripts/PointerArea.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"

namespace Brelo::Module::Input {

void PointerArea::OnUpdate() {
    const bool isDown = !Engine::Input::Pointers().empty() && Camera::Main();
    const bool wasInside = _inside;
    _inside =
        isDown && GetComponent<Collider>()->Contains(Camera::Main()->ScreenToWorld(Engine::Input::PointerPosition()));
    // Lifting the pointer inside gives no exit, and sliding back in arms the next one.
    if (isDown && wasInside && !_inside) OnPointerExit();
}

}  // namespace Brelo::Module::Input
