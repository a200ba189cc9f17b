/*
 * Runs the spray's animation, sound and hint as it is picked up and let go, and counts the eggs
 * that are wet. The third one sends it off the screen and leads on to the lamps.
 */
#include "Scripts/95_EggBirth/02_Spray/EggSpray.h"

#include "Scripts/95_EggBirth/EggBirthActivity.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_02_Spray {

REGISTER_COMPONENT(EggSpray);

void EggSpray::Describe(Fields<EggSpray>& fields) { fields.Base<GrabObjectBase>(); }

void EggSpray::OnCreate() {
    GrabObjectBase::OnCreate();
    _spraySkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
}

void EggSpray::OnFirstFrame() { RefreshGrabInput(_spraySkelAnim.Get()); }

void EggSpray::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(45, {this, [this] { LeaveHand(); }}, {this, [this] { RefreshGrabInput(_spraySkelAnim.Get()); }});
    PlaySound("birth_6_spray");
    _spraySkelAnim->Loop(_spray);
    PauseGuide();
}

void EggSpray::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("birth_6_spray");
    _spraySkelAnim->Loop(_idle);
    PlayGuide();
}

void EggSpray::CountComplete() {
    // Calls 1 and 2 end here. A fourth would pass like the third, so each egg must report only
    // once.
    if (++_completeCount < 3) return;
    // The spray may still be in the hand, with its sound running.
    StopSound("birth_6_spray");
    ObjectOut(kRight, {this, [] {
                           CommonUtil::DelayCallback(1, CurrentActivity<EggBirthActivity>(),
                                                     [] { CurrentActivity<EggBirthActivity>()->ReadyToEggLighting(); });
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_02_Spray
