#pragma once

#include "Frame/Player.h"

namespace Playtest {

// The player of the cure. A department that holds the cure in its own scene asks it too:
// if (const Gesture cure = PlayCure(errand)) return cure;
Gesture PlayCure(const Errand& errand);

}  // namespace Playtest
