#pragma once

namespace Brelo::Module::Input::Util {

bool IsMouseOverUI();
// The mouse is tested when there is no touch of that index.
bool IsTouchOverUI(int touchIndex);

}  // namespace Brelo::Module::Input::Util
