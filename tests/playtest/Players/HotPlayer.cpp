/*
 * Plays the fever scenes: measuring, the drip, the bath with shower, ice and dryer, and the drink
 * of water. PlayHot rebuilds its candidates on each call and passes them to FirstOf in order. The
 * errand serves only to change the dryer's side.
 */
#include "Frame/Treatment.h"
#include "Scripts/16_Hot/01_HotRinger/DripPlunger.h"
#include "Scripts/16_Hot/02_HotBath/02_Icing/IcePincette.h"
#include "Scripts/16_Hot/02_HotBath/03_Dryer/HotDryer.h"
#include "Scripts/16_Hot/02_HotBath/HotBath.h"
#include "Scripts/16_Hot/02_HotBath/HotShower.h"
#include "Scripts/16_Hot/03_DrinkWater/WaterBottle.h"
#include "Scripts/16_Hot/HandThermometer.h"

namespace Playtest {
namespace {

using namespace _16_Hot;
using namespace _02_HotBath;

Gesture Measure() {
    const auto thermometer = FindTouchable<HandThermometer>();
    if (!thermometer) return Watch();
    // The label alone depends on this flag; the aim is the same, but a repeated measurement gets a
    // step name of its own.
    const bool isLow = thermometer->thermoPoint->GetComponent<ThermometerPoint>()->isLowTemp;
    return Aim(isLow ? "measure again" : "measure", thermometer, thermometer->thermoPoint->Position());
}

Gesture Plunge() {
    const auto step = Find<_01_HotRinger::DripPlunger>([](auto& one) { return one.stickInput->IsEnabled(); });
    if (!step) return Watch();
    const Vec2 from = step->stickInput->Position();
    // Only the direction to the goal is used, not the distance. With the goal straight below, this
    // is (0, -1), so the step is named "draw" and ends 1.5 units under the start.
    const Vec2 way = Normalized(step->stickInput->GetComponent<DelayStraightMove>()->goalPoint->Position() - from);
    return Drag(way.y < 0 ? "draw" : "drip", step->stickInput).ByFinger().To(from + way * 1.5f).Speed(1.5f);
}

Gesture CarryIce() {
    const auto tongs = Find<_02_Icing::IcePincette>();
    if (!tongs) return Watch();
    Gesture carry = Drag("ice", tongs).By(tongs->reactCollider2D);
    // Goals are added in order: with nothing at the grab point the tongs pass by the ice first,
    // otherwise they go directly to the bath.
    if (tongs->grabPoint->ChildCount() == 0) carry.To(FindLive<_02_Icing::BathIce>());
    return carry.To(Find<HotBath>());
}

Gesture PlayHot(const Errand& errand) {
    // An even count puts the dryer at x 3 and an odd one at x -3. The name must match the "dry"
    // step below.
    const float dryerX = errand.Count("dry") % 2 ? -3 : 3;
    const auto bottle = Find<_03_DrinkWater::WaterBottle>();
    return FirstOf({
        Measure(),
        Plunge(),
        Drag("shower", Find<HotShower>()).To(Vec2(0.5f, 3)).Rub({2, 0.1f}, 3),
        CarryIce(),
        Drag("dry", Find<_03_Dryer::HotDryer>()).To(Vec2(dryerX, -0.4f)).Rub({0.3f, 1}, 2.5f),
        bottle ? Drag("pour", bottle).To(bottle->guideLine->Position()) : Watch(),
    });
}

REGISTER_PLAYER(PlayHot, "_hot");

}  // namespace
}  // namespace Playtest
