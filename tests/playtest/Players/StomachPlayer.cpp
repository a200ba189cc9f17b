#include "Frame/Treatment.h"
#include "Scripts/11_Stomach/01_Check/StomachStethoScope.h"

namespace Playtest {
namespace {

using namespace _11_Stomach;

Gesture Listen() {
    const auto chestPiece = FindTouchable<_01_Check::StomachStethoScopeButton>();
    if (!chestPiece) return Watch();
    // The first place shows once the chest piece is taken.
    if (const auto point = Find<_01_Check::StethoTouchPoint>()) return Drag("listen", chestPiece).To(point);
    const Ref<GameObject> first = chestPiece->touchPoints.at(0);
    return Drag("listen", chestPiece).To([first] { return first->Position(); });
}

Gesture PlayStomach(const Errand&) {
    return FirstOf({
        Tap("stethoscope", FindTouchable<_01_Check::StomachStethoScope>()),
        Listen(),
    });
}

REGISTER_PLAYER(PlayStomach, "_stomach");

}  // namespace
}  // namespace Playtest
