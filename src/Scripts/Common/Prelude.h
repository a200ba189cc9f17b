#pragma once

#include "Engine/Tween/Tween.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Sound/Scripts/PlaySound.h"

// The names that every script uses without their namespaces.
namespace Brelo::Module {
namespace Input {}
namespace Particle {}
namespace Resolution {}
namespace ScreenEffect {}
}  // namespace Brelo::Module

namespace Scripts::Common {
using namespace Engine;
using namespace Brelo::Module::Core;
using namespace Brelo::Module::Input;
using namespace Brelo::Module::Particle;
using namespace Brelo::Module::Resolution;
using namespace Brelo::Module::ScreenEffect;
using namespace Brelo::Module::Sound;
}  // namespace Scripts::Common

namespace Pomuru_Vetaria::Scripts {
namespace Common {}
using namespace ::Scripts::Common;
using namespace Pomuru_Vetaria::Scripts::Common;
}  // namespace Pomuru_Vetaria::Scripts
