/*
 * Lets the player carry the ice bag from the helping hand to the leg, where LegIcing takes over
 * its movement.
 */
#include "Scripts/13_Bone/01_Heat/IceBag.h"

#include "Scripts/13_Bone/01_Heat/LegIcing.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

REGISTER_COMPONENT(IceBag);

void IceBag::Describe(Fields<IceBag>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(iceParticle);
}

void IceBag::OnFirstFrame() {
    RefreshGrabInput(Object().Child(0).GetComponent<SpriteRenderer>());
    iceParticle->On();
}

void IceBag::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    PauseGuide();
}

void IceBag::OnRelease() {
    constexpr float kAbovePalm = 0.26f;
    GrabObjectBase::OnRelease();
    if (const Ref<LegIcing> leg = DropTargetAt<LegIcing>(Position())) {
        // Touch goes off before the handover, so the bag cannot be pulled away while LegIcing
        // moves it.
        SetActiveTouch(false);
        leg->StartLegIcing(this);
    } else {
        // A miss sends the bag back to just above the palm, with the touch guide passed along as
        // the callback.
        supportHand->ReturnTool({this, &IceBag::PlayTouchGuide}, kAbovePalm);
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
