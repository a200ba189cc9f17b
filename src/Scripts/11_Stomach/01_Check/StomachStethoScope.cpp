#include "Scripts/11_Stomach/01_Check/StomachStethoScope.h"

#include "Scripts/11_Stomach/01_Check/StomachCheckActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

REGISTER_COMPONENT(StomachStethoScope);

void StomachStethoScope::Describe(Fields<StomachStethoScope>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(drawBezier, stethoScopeSrs);
}

void StomachStethoScope::OnCreate() {
    GrabObjectBase::OnCreate();
    grabInput->useDrag = false;
    drawBezier->Init();
    _lineRenderer = drawBezier->GetComponent<LineRenderer>();
}

void StomachStethoScope::OnFirstFrame() {
    RefreshGrabInput(stethoScopeSrs);
    _buttonInput = stethoScopeSrs.at(1)->GetComponent<StomachStethoScopeButton>();
}

// No held scale as other tools have: a tap sets it down.
void StomachStethoScope::OnPress() { FirstTouchEvent(0, {this, &StomachStethoScope::ReadyToStethoScope}); }

void StomachStethoScope::ReadyToStethoScope() {
    // Its place at the foot of the screen, at the right.
    constexpr float kPlaceX = 5.45f, kAboveBottom = 0.7f;
    PauseGuide();
    KillTouchGuide();
    SetActiveTouch(false);
    _lineRenderer->startWidth = kTubeWidth;
    Tweens::Scale(Object().Child(0), 1, 0.2f);
    PlaySound("stomach_1_stethoscope_select");
    const Vec2 place{kPlaceX, -(RealSize().y - kAboveBottom)};
    Tweens::Move(this, place, 0.2f).OnComplete(this, [this] {
        _buttonInput->InitScopeButton({this, &StomachStethoScope::Finish});
    });
    LeaveHand(true);
}

void StomachStethoScope::Finish() {
    if (const Ref<StomachCheckActivity> activity = CurrentActivity<StomachCheckActivity>()) {
        activity->StartRoutine(activity->CEndStethoCheck());
    }
    ObjectOut(kDown, {}, 0.5f);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
