#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene {

// Marks a scene that needs the language pack when it is opened on its own. It does nothing at run time.
class LoadBundleEditorOnly : public Component {};

}  // namespace Brelo::Module::CommonScene
