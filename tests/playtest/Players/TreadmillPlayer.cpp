#include "Frame/Player.h"
#include "Scripts/97_Run/ConveyorFootSpawner.h"

namespace Playtest {
namespace {

using namespace Pomuru_Vetaria::Scripts;
using namespace _97_Run;

Gesture PlayTreadmill(const Errand&) {
    if (const auto tutorial = Find<Tutorial>()) return Tap("tap first footprint", tutorial->input);
    // A child needs a moment to see one coming.
    return Tap("tap footprints",
               Find<TouchFoot>([](TouchFoot& foot) { return std::abs(foot.Position().x) < 3 && CanTouch(foot); }));
}

REGISTER_PLAYER(PlayTreadmill, "97.Run");

}  // namespace
}  // namespace Playtest
