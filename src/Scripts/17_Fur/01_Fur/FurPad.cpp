/*
 * Handles one pad from the stack, from the press to the drop on a sore or the jump back. CoverSore
 * serves both kinds of release, and its result tells them whether the pad has to return. The last
 * pad swaps its handlers, so that it ends the treatment instead of asking for another pad.
 */
#include "Scripts/17_Fur/01_Fur/FurPad.h"

#include "Scripts/17_Fur/01_Fur/FurActivity.h"
#include "Scripts/17_Fur/01_Fur/FurPadBundle.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(FurPad);

void FurPad::OnCreate() {
    GrabObjectBase::OnCreate();
    _padSr = Object().Child(0).GetComponent<SpriteRenderer>();
}

void FurPad::InitPad(Ref<FurPadBundle> bundle, int order) {
    _padBundle = bundle;
    RefreshGrabInput(_padSr);
    _padSr->sortingOrder = order;
    SetActiveTouch(false);
}

void FurPad::SetLastPad() {
    _isLastPad = true;
    // The usual handlers are removed first, or a press and a release would run both versions.
    grabInput->onPress.RemoveAll();
    grabInput->onRelease.RemoveAll();
    grabInput->onPress.Add(this, &FurPad::OnLastPress);
    grabInput->onRelease.Add(this, &FurPad::OnLastRelease);
}

void FurPad::RecordReturnHeight() {
    // Stores the height of the pad's place on the stack at the first touch, for ReturnTool to use
    // after a miss.
    FirstTouchEvent(0, {this, [this] { _returnPosY = LocalPosition().y; }});
}

void FurPad::OnPress() {
    GrabObjectBase::OnPress();
    RecordReturnHeight();
    PauseGuide();
}

void FurPad::OnLastPress() {
    GrabObjectBase::OnPress();
    RecordReturnHeight();
    LeaveHand();
    PauseGuide();
}

bool FurPad::CoverSore(bool isLast) {
    const Ref<FurHurtPoint> sore = DropTargetAt<FurHurtPoint>(Position());
    if (!sore) return false;
    sore->AttachPad();
    if (isLast) {
        CurrentActivity<FurActivity>()->EndPad();
    } else {
        _padBundle->ReadyNextPad();
    }
    // The pad goes last, after the sore is covered and the bundle or the activity has been told.
    Object().Destroy();
    return true;
}

void FurPad::OnRelease() {
    GrabObjectBase::OnRelease();
    if (!CoverSore(false)) supportHand->ReturnTool({}, _returnPosY, false);
}

void FurPad::OnLastRelease() {
    GrabObjectBase::OnRelease();
    if (!CoverSore(true)) supportHand->ReturnTool({}, _returnPosY, true);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
