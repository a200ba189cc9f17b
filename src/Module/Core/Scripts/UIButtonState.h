#pragma once

#include "Engine/Ui/PointerEvents.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Core {

// A component that hears the pointer enter, leave, press and let go.
class UIButtonState : public Component, public PointerHandler {};

}  // namespace Brelo::Module::Core
