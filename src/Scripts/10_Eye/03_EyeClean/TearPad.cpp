/*
 * Carries a fresh pad from the helping hand to a tear mark and counts the pads placed. Picking it
 * up starts the blink guides on the marks; letting go stops them and either attaches the pad or
 * gives it back to the hand. ResetPad brings the hand in again after the first pad; after the
 * second it turns the marks dirty and switches this object off.
 */
#include "Scripts/10_Eye/03_EyeClean/TearPad.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

REGISTER_COMPONENT(TearPad);

void TearPad::Describe(Fields<TearPad>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(tearPadSr, tearMarks);
}

void TearPad::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(tearPadSr);
}

void TearPad::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    for (const Ref<TearMark>& mark : tearMarks) mark->PlayBlinkGuide();
    PauseGuide();
}

void TearPad::OnRelease() {
    GrabObjectBase::OnRelease();
    for (const Ref<TearMark>& mark : tearMarks) mark->PauseBlinkGuide();
    const Ref<TearMark> mark = DropTargetAt<TearMark>(Position());
    // A mark that already has its pad counts as a miss, so one eye can't use up both pads.
    if (mark && !mark->HasPad()) {
        mark->AttachPad();
        return ResetPad();
    }
    supportHand->ReturnTool({}, 0.1f);
    PlayGuide();
}

void TearPad::ResetPad() {
    ++attachCount;
    supportHand->ImmediatelyReturnTool(0.1f);
    if (attachCount == 1) {
        const Ref<SupportHand> hand = supportHand;
        CommonUtil::DelayCallback(0.5f, hand, [hand] { hand->In(); });
        return;
    }
    PlaySound("eye_8_pad_absorbed");
    for (const Ref<TearMark>& mark : tearMarks) mark->MakeDirty();
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
