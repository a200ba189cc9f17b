/*
 * Gives names to indices into the activities' particle lists, so each number must match its list's
 * order. Unnamed places, such as 2 in CleanPadParticle, must stay skipped: closing the gap would
 * pick another effect.
 */
#pragma once

namespace Pomuru_Vetaria::Scripts::_10_Eye {

// Places in the particle list of each activity.
namespace CleanPadParticle {
enum : int { kRub = 0, kCrustGone = 1, kScopeOn = 3 };
}
namespace InScopeParticle {
enum : int {
    kFocused = 0,
    kGel = 2,
    kWoundGone = 3,
    kRedGerm = 4,
    kGreenGerm = 5,
    kBlueGerm = 6,
    kPinkGerm = 7,
    kPurpleGerm = 8,
    kGaugeFill = 9,
    kHuntDone = 10,
    kDrop = 11,
    kDropsDone = 12,
};
}
namespace EyeCleanParticle {
enum : int { kPadStuck = 0, kPadLifted = 1, kJoy = 2 };
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye
