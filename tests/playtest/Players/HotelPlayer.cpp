#include "Frame/Treatment.h"
#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"
#include "Scripts/18_Hoteling/01_Food/HotelFood.h"
#include "Scripts/18_Hoteling/RoomSettingTargetPoint.h"

namespace Playtest {
namespace {

using namespace _18_Hoteling;

Gesture Furnish() {
    const auto sticker = FindTouchable<RoomSticker>();
    if (!sticker) return Watch();
    const auto spot =
        Find<RoomSettingTargetPoint>([&](RoomSettingTargetPoint& one) { return one.objType == sticker->RoomType(); });
    return Drag("furnish", sticker).To(spot);
}

Gesture PlayHotel(const Errand&) {
    return FirstOf({
        Furnish(),
        Drag("food", FindTouchable<_01_Food::HotelFood>()).To(Find<_01_Food::FoodBowl>()),
    });
}

REGISTER_PLAYER(PlayHotel, "_Hoteling");

}  // namespace
}  // namespace Playtest
