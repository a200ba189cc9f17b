#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScope.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

REGISTER_COMPONENT(StethoScope);

void StethoScope::Describe(Fields<StethoScope>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(drawBezier, stethoScopeSrs);
}

void StethoScope::OnCreate() {
    GrabObjectBase::OnCreate();
    grabInput->useDrag = false;
    drawBezier->Init();
    _lineRenderer = drawBezier->GetComponent<LineRenderer>();
}

void StethoScope::OnFirstFrame() {
    RefreshGrabInput(stethoScopeSrs);
    _buttonInput = stethoScopeSrs.at(1)->GetComponent<StethoScopeButton>();
}

// Neither the select sound nor the held scale of other tools: a tap sets it down.
void StethoScope::OnPress() {
    PlaySound("cold_2_stethoscope_select");
    FirstTouchEvent(0, {this, &StethoScope::ReadyToStethoScope});
}

void StethoScope::ReadyToStethoScope() {
    // Its place at the foot of the screen, at the right.
    constexpr float kPlaceX = 5.45f, kAboveBottom = 0.7f;
    PauseGuide();
    KillTouchGuide();
    SetActiveTouch(false);
    _lineRenderer->startWidth = kTubeWidth;
    Tweens::Scale(Object().Child(0), 1, 0.2f);
    const Vec2 place{kPlaceX, -(RealSize().y - kAboveBottom)};
    Tweens::Move(this, place, 0.2f).OnComplete(this, [this] {
        _buttonInput->InitScopeButton({this, &StethoScope::Finish});
    });
    LeaveHand(true);
}

void StethoScope::Finish() {
    if (const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>()) activity->StartNoseCure();
    ObjectOut(kDown, {}, 0.5f);
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
