#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/GameObject.h"

namespace Scripts::Common {

// The tool that was taken out of the hand, and whether the hand leaves at an even speed.
using GrabEvent = Engine::Event<Engine::GameObject&, bool>;

}  // namespace Scripts::Common
