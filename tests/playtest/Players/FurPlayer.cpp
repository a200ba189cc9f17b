/*
 * Plays the fur scenes, from the collar and the care of sores to the hotel stay and the peeling of
 * the pads. PlayFur offers its steps to FirstOf in that order, and Furnish() comes from the
 * hotel's player because the stay uses the same room stickers.
 */
#include "Frame/Treatment.h"
#include "Players/HotelPlayer.h"
#include "Scripts/17_Fur/01_Fur/FurHurtPoint.h"
#include "Scripts/17_Fur/01_Fur/FurOint.h"
#include "Scripts/17_Fur/01_Fur/FurPad.h"
#include "Scripts/17_Fur/01_Fur/FurRabbit.h"
#include "Scripts/17_Fur/01_Fur/NeckCollar.h"
#include "Scripts/17_Fur/02_FurHotel/01_Medicine/FurMedicine.h"
#include "Scripts/17_Fur/02_FurHotel/02_Scratcher/FurScratcher.h"
#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurRopeToy.h"
#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPad.h"

namespace Playtest {
namespace {

using namespace _17_Fur;

// Ointment and pad share FurHurtPoint as their target, so the tool that can be touched tells the
// two steps apart.
Gesture DabSore() {
    const auto tube = FindTouchable<_01_Fur::FurOint>();
    if (!tube) return Watch();
    return Aim("ointment", tube, FindLive<_01_Fur::FurHurtPoint>());
}

Gesture PeelPad() {
    const auto pad = FindTouchable<_03_RemoveFurPad::RemoveFurPad>();
    if (!pad) return Watch();
    return Drag("peel", pad).To(Find<TrashBox>());
}

// The errand is not needed: what can be touched in the scene is enough to choose the step.
Gesture PlayFur(const Errand&) {
    return FirstOf({
        Drag("collar", FindTouchable<_01_Fur::NeckCollar>()).To(Find<_01_Fur::FurRabbit>()),
        DabSore(),
        Drag("pad", FindTouchable<_01_Fur::FurPad>()).To(FindLive<_01_Fur::FurHurtPoint>()),
        Furnish(),
        Drag("medicine", FindTouchable<_02_FurHotel::_01_Medicine::FurMedicine>()).To(Named("bowl")),
        Tap("scratch", FindTouchable<_02_FurHotel::_02_Scratcher::FurScratcher>()),
        Tap("toy", FindTouchable<_02_FurHotel::_03_ToyRope::FurRopeToy>()),
        PeelPad(),
    });
}

REGISTER_PLAYER(PlayFur, "_fur");

}  // namespace
}  // namespace Playtest
