/*
 * Holding the pincette on a sore feeds it gel through TimeSpreadGel, and the sore answers through
 * Treated once it is done. Two answers send the tool off to the right, and when it is out the
 * activity starts the germs. Pressing and releasing switch the trail and the guide.
 */
#include "Scripts/10_Eye/02_InScope/03_SpreadGel/EyePincette.h"

#include "Scripts/10_Eye/02_InScope/03_SpreadGel/EyeInfection.h"
#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel {

REGISTER_COMPONENT(EyePincette);

void EyePincette::Describe(Fields<EyePincette>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(pincetteSr);
    OPTIONAL_FIELDS(tailParticle);
}

void EyePincette::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(pincetteSr);
}

void EyePincette::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(20, pincetteSr);
    if (tailParticle) tailParticle->On();
    PauseGuide();
}

void EyePincette::OnRelease() {
    GrabObjectBase::OnRelease();
    if (tailParticle) tailParticle->Off();
    PlayGuide();
}

void EyePincette::OnContactStay(Collider& other) {
    // Mere contact is not enough: the tool must be held, and once the count is full further
    // contacts do nothing.
    if (!grabInput->IsClicked || removeCount >= kWounds) return;
    if (const Ref<EyeInfection> wound = other.GetComponent<EyeInfection>())
        wound->TimeSpreadGel({this, &EyePincette::Treated});
}

void EyePincette::Treated() {
    if (++removeCount < kWounds) return;
    // The press that lit the trail may not have ended yet, so it is put out here too.
    if (tailParticle) tailParticle->Off();
    ObjectOut(kRight, {this, [] {
                           if (const auto activity = CurrentActivity<InScopeActivity>()) activity->StartRemoveVirus();
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel
