/*
 * Tilts the scope and blinks the guide line while it is held, and decides on release. A drop on
 * the guide line hands the scope to OtoScopeGuideLine for the rest of the way; any other drop
 * undoes the tilt and returns it to the hand.
 */
#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScope.h"

#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScopeGuideLine.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope {

REGISTER_COMPONENT(OtoScope);

void OtoScope::Describe(Fields<OtoScope>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(otoScopeSr, guideLineSr);
}

void OtoScope::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(otoScopeSr);
}

// Built once and paused, so that a press just plays it and a release rewinds it.
void OtoScope::OnFirstFrame() { _guideSeq = UISetter::TweenSmoothBlinkLoop(guideLineSr).Pause(); }

void OtoScope::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    // A quick press and release would otherwise leave two tweens turning the same child.
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(Object().Child(0), kHeldTilt, 0.2f);
    _guideSeq.Play();
    PauseGuide();
}

void OtoScope::OnRelease() {
    GrabObjectBase::OnRelease();
    _guideSeq.Rewind().Pause();
    if (const Ref<OtoScopeGuideLine> target = DropTargetAt<OtoScopeGuideLine>(reactCollider2D->Position())) {
        // The scope must not be grabbed again while it glides to the ear.
        SetActiveTouch(false);
        _guideSeq.Kill();
        guideLineSr->SetActive(false);
        target->MoveToTargetPoint(Object());
        return;
    }
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(Object().Child(0), 0, 0.2f);
    supportHand->ReturnTool({this, [this] { PlayTouchGuide(); }}, kReturnHeight, true);
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope
