/*
 * Plays the egg scene: eggs are dragged to a seat, sprayed, lit by pulling a lamp, and tapped.
 * OnSeat() divides the work, since Seat() takes only eggs that are off the seat, and the spray and
 * the tap only those on it.
 */
#include "Frame/Treatment.h"
#include "Scripts/95_EggBirth/01_SortEgg/BirthEgg.h"
#include "Scripts/95_EggBirth/01_SortEgg/EggSeat.h"
#include "Scripts/95_EggBirth/02_Spray/EggSpray.h"
#include "Scripts/95_EggBirth/03_Lighting/EggLighting.h"

namespace Playtest {
namespace {

using namespace _95_EggBirth;
using _01_SortEgg::BirthEgg;

Gesture Seat() {
    const auto egg = Find<BirthEgg>([](BirthEgg& one) { return !one.OnSeat() && CanTouch(one.grabInput); });
    const auto seat = FindLive<_01_SortEgg::EggSeat>();
    if (!egg || !seat) return Watch();
    return Drag("seat egg", egg).By(egg->Object().Child(0)).To(Spot::OriginOf(seat));
}

Gesture Spray() {
    const auto spray = FindTouchable<_02_Spray::EggSpray>();
    // A seated egg whose body collider is no longer live is passed over, so the spray can turn to
    // another one.
    const auto egg = Find<BirthEgg>([](BirthEgg& one) { return one.OnSeat() && IsLive(*one.bodyCollider2D); });
    if (!spray || !egg) return Watch();
    return Drag("spray", spray).By(spray->reactCollider2D).To(egg->bodyCollider2D).Stay(2.4f);
}

Gesture PullLamp() {
    const auto lamp = Find<_03_Lighting::EggLighting>([](auto& one) { return !one.IsOn() && CanTouch(one); });
    if (!lamp) return Watch();
    const Vec2 from = lamp->Position();
    // The pull goes straight down from where the lamp hangs now: from y 4 it would end at y 1.7.
    return Drag("lamp", from).ByFinger().To(from - Vec2(0, 2.3f)).Speed(2);
}

Gesture PlayEggBirth(const Errand&) {
    return FirstOf({
        Seat(),
        Spray(),
        PullLamp(),
        Tap("tap egg", Find<BirthEgg>([](BirthEgg& one) { return one.OnSeat() && CanTouch(one.grabInput); })),
    });
}

REGISTER_PLAYER(PlayEggBirth, "95.EggBirth");

}  // namespace
}  // namespace Playtest
