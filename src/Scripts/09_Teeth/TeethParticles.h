#pragma once

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

// Places in the activity's particle list.
enum TeethParticle {
    kBreathGone = 0,
    kBreathDone = 1,
    kFrontTartarGone = 2,
    kGelDab = 4,
    kSoreGone = 5,
    kRedGermGone = 6,
    kGreenGermGone = 7,
    kBlueGermGone = 8,
    kPinkGermGone = 9,
    kPurpleGermGone = 10,
    kBrushReady = 11,
    kGaugeFill = 12,
    kTeethClean = 14,
    kTartarGone = 16,
    kCrumbWashed = 19,
    kDrilling = 20,
};

// The orders of the mouth's layers, from the back.
inline constexpr int kTartarOrder = 43;

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
