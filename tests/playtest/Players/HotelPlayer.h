#pragma once

#include "Frame/Player.h"

namespace Playtest {

// Drags the room sticker that the bar offers onto the spot of its kind. The fur department's stay furnishes its room
// with the hotel's bar too.
Gesture Furnish();

}  // namespace Playtest
