#include "Frame/Treatment.h"
#include "Scripts/12_Birth/02_LayEgg/EggReleaseController.h"
#include "Scripts/12_Birth/02_LayEgg/LayEggMask.h"
#include "Scripts/12_Birth/02_LayEgg/UltraSonicChecker.h"
#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/LightingButton.h"

namespace Playtest {
namespace {

using namespace _12_Birth::_02_LayEgg;

// Down from where the finger lands, slowly enough for an egg to come all the way out.
Gesture Push() {
    const auto delivery = Find<EggReleaseController>();
    if (!delivery || !CanTouch(delivery->parrotStomachInput)) return Watch();
    const Vec2 from = delivery->parrotStomachInput->Position() + Vec2(0, 0.3f);
    return Drag("push", from).ByFinger().To(from - Vec2(0, 1.6f)).Speed(0.6f);
}

Gesture PlayBirth(const Errand&) {
    return FirstOf({
        Tap("lamps", FindTouchable<_13_Bone::_02_Surgery::_01_SurgeryLight::LightingButton>()),
        Drag("mask", FindTouchable<LayEggMask>()).To(Named("beak")),
        Stroke("scan", FindTouchable<UltraSonicChecker>()),
        Push(),
    });
}

REGISTER_PLAYER(PlayBirth, "_birth");

}  // namespace
}  // namespace Playtest
