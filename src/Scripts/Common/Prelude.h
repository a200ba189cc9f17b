#pragma once

#include "Engine/Tween/Tween.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Resolution/ResolutionManager.h"
#include "Module/Sound/Scripts/PlaySound.h"

// The names that every script uses without their namespaces.
namespace Brelo::Module {
namespace Input {}
namespace Particle {}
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

// Half the width and half the height of the visible game area, in units.
inline Vec2 RealSize() { return ResolutionManager::Instance().GameRealSize(); }
}  // namespace Scripts::Common

namespace Pomuru_Vetaria::Scripts {
namespace Common {}
using namespace ::Scripts::Common;
using namespace Pomuru_Vetaria::Scripts::Common;
}  // namespace Pomuru_Vetaria::Scripts
