/*
 * Rubs specks off until ten are gone, then gives way to the next tool. Contact passes the rubbing
 * on to the speck, and a speck that falls calls Removed, which counts it and changes the side for
 * the next. The tenth sends the swab out to the right and has the helper hand change tools.
 */
#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/RemoveSwab.h"

#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/EyeForeign.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign {

REGISTER_COMPONENT(RemoveSwab);

void RemoveSwab::Describe(Fields<RemoveSwab>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(swabSr);
}

void RemoveSwab::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(swabSr);
}

void RemoveSwab::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(120, swabSr);
    PauseGuide();
}

void RemoveSwab::OnContactStay(Collider& other) {
    if (removeCount >= kRemovals) return;
    const Ref<EyeForeign> foreign = other.GetComponent<EyeForeign>();
    // A falling speck is no longer stuck, so it neither sounds nor counts again.
    if (!foreign || !foreign->IsStuck()) return;
    PlaySoundUnlessPlaying("eye_4_swap_drag");
    foreign->CleanStack(dropLeft, {this, &RemoveSwab::Removed});
}

void RemoveSwab::Removed() {
    dropLeft = !dropLeft;
    if (++removeCount < kRemovals) return;
    StopSound("eye_4_swap_drag");
    ObjectOut(kRight, {this, [this] {
                           supportHand->ChangeTool();
                           // The delay is tied to the hand and keeps its own reference to it, so
                           // it needs nothing from the swab that has just left.
                           const Ref<SupportHand> hand = supportHand;
                           CommonUtil::DelayCallback(1, hand, [hand] { hand->In(); });
                       }});
}

void RemoveSwab::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("eye_4_swap_drag");
    PlayGuide();
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign
