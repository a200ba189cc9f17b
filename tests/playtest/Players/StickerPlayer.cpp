/*
 * Decorates the sticker book's maps, then leaves it. MapToDecorate() looks for a map that still
 * needs work; PlayStickerBook sticks there if it is the open one, and otherwise goes through the
 * map button and the chooser popup. Popups are handled before anything on the page.
 */
#include "Frame/Player.h"
#include "Module/Popup/Scripts/PopupManager.h"
#include "Module/Popup/Scripts/Types/Image4Button.h"
#include "Module/StickerBook/Scripts/StickerMaps.h"
#include "Module/StickerBook/Scripts/StickerPanel.h"

namespace Playtest {
namespace {

using namespace Brelo::Module::Popup;
using namespace Brelo::Module::StickerBook;

// A map needs this many stickers, and a visit, before it counts as done.
constexpr int kStickersPerMap = 2;

// A random tap may have turned the page before anything was stuck on it, so this asks the store. kNoMap when all is
// done.
int MapToDecorate(const Errand& errand, const StickerPanel& strip) {
    for (int step = 0; step < kMapCount; ++step) {
        // The search begins at the open map and wraps round. With four maps and map 2 open, it
        // asks 2, 3, 0, 1, so no needless change of page is made.
        const int mapId = (strip.mapId + step) % kMapCount;
        const auto stuck = strip.board->stickerDataManager->GetAttachedStickerByMap(mapId);
        if (std::ssize(stuck) < kStickersPerMap || !errand.HasVisited(MapSceneName(mapId))) return mapId;
    }
    return kNoMap;
}

Gesture Stick(const StickerPanel& strip) {
    constexpr float kInView = 5.5f;
    const size_t stuck = strip.board->Stickers().size();
    for (const Ref<StickerSlot>& slot : strip.contents->GetSlotList()) {
        // Slots that are not in the Basic state or lie more than 5.5 units from the middle are
        // skipped; if none remains, the strip is scrolled instead.
        if (slot->state != StickerSlot::State::Basic || std::abs(slot->Position().x) > kInView) continue;
        // The first sticker goes to the left and later ones to the right, so the second does not
        // land on the first.
        const Vec2 place = stuck == 0 ? Vec2(-1.8f, -0.4f) : Vec2(1.6f, -0.2f);
        return Drag(fmt::format("stick {}", stuck + 1), slot->Position()).ByFinger().Stay(0.3f).To(place);
    }
    const float y = strip.contents->Position().y;
    return Drag("scroll", Vec2(4, y)).ByFinger().To(Vec2(-4, y)).Stay(0.1f);
}

Gesture PlayStickerBook(const Errand& errand) {
    const Ref<StickerPanel> strip = Find<StickerPanel>();
    const int wanted = errand.goal == Errand::Goal::Stickers ? MapToDecorate(errand, *strip) : kNoMap;
    const bool wantsAnotherMap = wanted != kNoMap && wanted != strip->mapId;

    if (const Ref<PopupBase> popup = PopupManager::Instance().Newest()) {
        const Ref<Image4Button> chooser = popup->GetComponent<Image4Button>();
        if (chooser && wantsAnotherMap) return Tap("choose map", chooser->imageButtons[wanted].button);
        return Tap("close popup", popup->exitButton);
    }
    if (!strip->TakesTouches()) return Watch();
    if (wanted == strip->mapId) return Stick(*strip);
    // One sticker is moved only while the "move" count is zero; without that test this branch
    // could keep the player from leaving.
    if (const auto sticker = FindTouchable<Sticker>(); sticker && errand.Count("move") == 0) {
        return Drag("move", sticker).To(Vec2(-3.4f, 0.2f));
    }
    return wantsAnotherMap ? Tap("open maps", Named("MapButton")) : Tap("leave", Named("BackButton"));
}

REGISTER_PLAYER(PlayStickerBook, "StickerMap01", "StickerMap02", "StickerMap03", "StickerMap04");

}  // namespace
}  // namespace Playtest
