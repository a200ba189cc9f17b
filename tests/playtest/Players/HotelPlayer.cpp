/*
 * Plays the hotel stay: furnishing the room, feeding, the bath from foam to claws, and the care of
 * the guest. PlayHotel gathers one candidate for each step and gives them to FirstOf in order.
 * Foaming and rinsing work on the same bubble colliders, told apart by IsFoamed() and IsWashed().
 * Furnish() stands outside the unnamed namespace because the fur player calls it too.
 */
#include "Players/HotelPlayer.h"

#include "Frame/Treatment.h"
#include "Scripts/18_Hoteling/01_Food/FoodBowl.h"
#include "Scripts/18_Hoteling/01_Food/HotelFood.h"
#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/HotelShowerBall.h"
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubble.h"
#include "Scripts/18_Hoteling/02_Bath/03_Shower/HotelShower.h"
#include "Scripts/18_Hoteling/02_Bath/04_Dryer/HotelDryer.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/ClawPiece.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/FootClipper.h"
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/MoistureStick.h"
#include "Scripts/18_Hoteling/03_Care/HotelSnack.h"
#include "Scripts/18_Hoteling/RoomSettingTargetPoint.h"

namespace Playtest {

using namespace _18_Hoteling;

Gesture Furnish() {
    const auto sticker = FindTouchable<RoomSticker>();
    if (!sticker) return Watch();
    // The goal is matched by kind: the spot's objType must equal the sticker's RoomType(), so a
    // sticker is not dropped on a spot meant for another kind.
    const auto spot =
        Find<RoomSettingTargetPoint>([&](RoomSettingTargetPoint& one) { return one.objType == sticker->RoomType(); });
    return Drag("furnish", sticker).To(spot);
}

namespace {

using namespace _02_Bath;

Gesture Foam() {
    const auto ball = FindTouchable<_01_ShowerBall::HotelShowerBall>();
    if (!ball) return Watch();
    // Colliders already foamed are filtered out, so each new drag goes to a part that still lacks
    // foam.
    return Drag("foam", ball).To(Find<_01_ShowerBall::BubbleCollider>([](auto& one) {
        return IsLive(one) && !one.IsFoamed();
    }));
}

Gesture Pop() {
    // Bubbles near the upper and lower edges are left alone. If RealSize().y were 5, only those
    // between y -4 and 3.5 would be tapped.
    const float bottom = -RealSize().y + 1, top = RealSize().y - 1.5f;
    return Tap("pop", Find<_02_PopBubble::PopBubble>([&](auto& one) {
                   const float y = one.Position().y;
                   return CanTouch(one) && !one.IsPopped() && y > bottom && y < top;
               }));
}

Gesture Rinse() {
    const auto shower = FindTouchable<_03_Shower::HotelShower>();
    if (!shower) return Watch();
    // Here the filter is IsWashed(), not IsFoamed(), as foamed bubbles are the very ones to rinse.
    const auto bubble = Find<_01_ShowerBall::BubbleCollider>([](auto& one) { return IsLive(one) && !one.IsWashed(); });
    return Drag("rinse", shower).By(shower->reactCollider2D).To(bubble).Stay(0.8f);
}

// A child runs the clipper's blades along the claws with care, from one to the next, and does not follow those that
// fly off.
Gesture Clip() {
    const auto clipper = FindTouchable<_05_FootCare::FootClipper>();
    if (!clipper) return Watch();
    std::vector<Vec2> claws;
    for (const auto& claw : FindAll<_05_FootCare::ClawPiece>()) {
        // Positions are copied, not references to the pieces, so the path stays as planned even
        // when a claw moves during the drag.
        if (IsLive(*claw)) claws.push_back(claw->Position());
    }
    if (claws.empty()) return Watch();
    Gesture clip = Drag("clip", clipper).By(clipper->reactCollider2D);
    // NearestFirst gives indices into claws, beginning from the blades' position, and each becomes
    // a further goal of the same drag.
    for (const size_t next : NearestFirst(clipper->reactCollider2D->Position(), claws)) clip.To(claws[next]);
    return clip.Speed(3);
}

Gesture PlayHotel(const Errand& errand) {
    // Beside the guest, where the dryer's air reaches it and the face stays in sight
    const float dryerX = errand.Count("dry") % 2 ? -3.2f : 3.2f;
    // Snack and guest are looked up before the list because their entries dereference them; the
    // conditions there keep a null one from being read.
    const auto snack = FindTouchable<_03_Care::HotelSnack>();
    const auto guest = Find<_03_Care::HotelCareAnimal>();
    return FirstOf({
        Furnish(),
        Drag("food", FindTouchable<_01_Food::HotelFood>()).To(Find<_01_Food::FoodBowl>()),
        Foam(),
        Pop(),
        Rinse(),
        Drag("dry", FindTouchable<_04_Dryer::HotelDryer>()).To(Vec2(dryerX, 0)).Rub({0.3f, 1}, 3),
        Clip(),
        Stroke("lotion", FindTouchable<_05_FootCare::MoistureStick>()),
        snack ? Drag("snack", snack).To(snack->careAnimal->mouthCol).Stay(1.5f) : Watch(),
        guest && CanTouch(*guest) ? Drag("stroke", guest).ByFinger().Rub({1.6f, 0.2f}, 5) : Watch(),
    });
}

REGISTER_PLAYER(PlayHotel, "_Hoteling");

}  // namespace
}  // namespace Playtest
