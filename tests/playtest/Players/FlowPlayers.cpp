// From the title screen to the door of a department. The opening is only watched.
#include "Frame/Player.h"
#include "Scripts/05_ContentsSelect/IconController.h"
#include "Scripts/06_Reception/01.Reception/IDCard.h"
#include "Scripts/06_Reception/01.Reception/Scanner.h"

namespace Playtest {
namespace {

using namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect;
using namespace Pomuru_Vetaria::Scripts::_06_Reception;

Gesture PlayHome(const Errand&) { return Tap("play", Named("play")); }
Gesture PlayIntro(const Errand&) { return Tap("skip", Named("skip")).Optional(); }

Gesture Swipe(const IconRowScroller& column, float direction) {
    const Ref<StageIcon> icon =
        Find<StageIcon>([&](StageIcon& found) { return found.Object().IsUnder(column.Object()) && CanTouch(found); });
    if (!icon) return Watch();
    return Drag("swipe", icon).ByFinger().To(icon->Position() + Vec2(0, direction * 1.5f)).Optional();
}

// Left alone, the columns roll on by themselves, so which icon can be chosen does not stay the same.
Gesture FindPatient(const Errand& errand) {
    const std::vector<Ref<IconRowScroller>> columns = FindAll<IconRowScroller>();
    const Ref<StageIcon> wanted = Find<StageIcon>([&](StageIcon& icon) { return icon.iconData == errand.patient; });
    // Every swipe brings in the next of the queue, so in the end each patient comes.
    if (!wanted) return Swipe(*columns.at(errand.Count("swipe") % columns.size()), 1);
    if (CanTouch(wanted)) return Tap("choose", wanted).Optional();

    const IconRowScroller& column = *wanted->Object().GetComponentInParent<IconRowScroller>();
    return Swipe(column, wanted->Position().y > 0 ? -1 : 1);
}

Gesture PlayBoard(const Errand& errand) {
    if (Find<IconController>()->selectIcon) return Watch();
    if (Named("blockTouch")) return Watch(errand.goal == Errand::Goal::Rest ? "reward" : "");
    if (errand.goal == Errand::Goal::Stickers) return Tap("open book", Named("book"));
    return errand.goal == Errand::Goal::Patient ? FindPatient(errand) : Watch();
}

Gesture PlayReception(const Errand&) { return Drag("scan card", FindTouchable<IDCard>()).To(Find<Scanner>()); }

REGISTER_PLAYER(PlayHome, "3.Home");
REGISTER_PLAYER(PlayIntro, "04.Intro");
REGISTER_PLAYER(PlayBoard, "05.ContentsSelect");
REGISTER_PLAYER(PlayReception, "06.Reception");

}  // namespace
}  // namespace Playtest
