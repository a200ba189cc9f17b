/*
 * Carries the gauze from the hand to its place. Each press blinks the outline of that place, and
 * each release looks for an AttachPad under the gauze. A hit hands the work to that place and
 * hides this object; a miss sends the gauze back to the hand.
 */
#include "Scripts/08_Skin/07_Pad/Pad.h"

#include "Scripts/08_Skin/07_Pad/AttachPad.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

REGISTER_COMPONENT(Pad);

void Pad::Describe(Fields<Pad>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(padSr, guideLine);
}

void Pad::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(padSr);
}

void Pad::OnPress() {
    GrabObjectBase::OnPress();
    // The blink is made at the first touch only. Later presses resume the same tween, which a
    // release has rewound.
    FirstTouchEvent(0, {this, [this] { _blinkGuideSeq = UISetter::TweenSmoothBlinkLoop(guideLine); }});
    _blinkGuideSeq.Play();
    LeaveHand();
    PauseGuide();
}

void Pad::OnRelease() {
    constexpr float kAbovePalm = 0.48f;
    GrabObjectBase::OnRelease();
    _blinkGuideSeq.Rewind();
    SetActiveTouch(false);
    const Ref<AttachPad> place = DropTargetAt<AttachPad>(Position());
    if (!place) {
        // The hand gives the touch and the guide back.
        supportHand->ReturnTool({}, kAbovePalm);
        return;
    }
    _blinkGuideSeq.Kill();
    KillTouchGuide();
    PlaySound("skin_8_gauze_stick_01");
    place->StartAttachPad();
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
