/*
 * Carries a stethoscope from the first tap to the last place heard. The tap moves Stethoscope to
 * its place and then arms the chest piece, which is dragged to a touch point. The contact moves
 * the piece onto the point and starts its gauge; Arrive then sends the piece back, and
 * UpdateTouchPoint shows the next point or ends the round through the callback to Finish.
 * _bWaitEvent is set from the contact until the piece is back, and keeps releases and further
 * contacts from interfering.
 */
#include "Scripts/Common/Stethoscope.h"

#include "Scripts/Common/Kit.h"

namespace Scripts::Common {

void StethoChestPiece::Describe(Fields<StethoChestPiece>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(touchPoints);
}

void StethoChestPiece::OnCreate() {
    GrabObjectBase::OnCreate();
    // No touch until InitScopeButton arms it.
    SetActiveTouch(false);
    _buttonSr = GetComponent<SpriteRenderer>();
}

void StethoChestPiece::InitScopeButton(Action endCallback) {
    _stethoEndCallback = endCallback;
    // Taken now and not in OnCreate, because the stethoscope has just moved to its place.
    returnPos = Position();
    ResetGuide();
    SetActiveTouch(true);
    if (!_bFitAtFirstTouch) RefreshGrabInput(_buttonSr);
}

void StethoChestPiece::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &StethoChestPiece::FirstShowPoint});
    PauseGuide();
}

void StethoChestPiece::FirstShowPoint() {
    if (_bFitAtFirstTouch) RefreshGrabInput(_buttonSr);
    PlaySound(_firstPointSoundKey);
    ShowPoint();
}

void StethoChestPiece::OnRelease() {
    GrabObjectBase::OnRelease();
    // During a wait the contact's own move and the gauge decide where the piece goes, so a release
    // must not send it back.
    if (_bWaitEvent) return SetActiveTouch(false);
    ReturnToPosition({this, &StethoChestPiece::PlayGuide}, true);
}

void StethoChestPiece::OnContactBegin(Collider& other) {
    constexpr float kSpeed = 5;
    const Ref<StethoTouchPoint> point = other.Object().GetComponent<StethoTouchPoint>();
    if (!point || _bWaitEvent) return;
    // Set before the press is ended, so that an OnRelease that follows takes its waiting branch.
    _bWaitEvent = true;
    EndPress();
    // At the speed, with the usual easing in to the place.
    Tweens::Move(this, point->Position(), kSpeed).SetEase(kDefaultEase).BySpeed().OnComplete(this, [this, point] {
        UISetter::TweenScaleBeatCustomScale(this, 1.05f, 0.9f, 1);
        // The place may be gone by the time the move ends.
        if (point) point->AutoChargeGaugeEvent({this, [this, point] { Arrive(point); }});
    });
}

void StethoChestPiece::Arrive(const Ref<StethoTouchPoint>& point) {
    OnHeard(*point);
    ReturnToPosition({this, &StethoChestPiece::UpdateTouchPoint}, true);
}

void StethoChestPiece::UpdateTouchPoint() {
    // With kPoints 3 the index goes to 1 and 2 and shows those places; at 3 the round ends.
    // _bWaitEvent then stays set, so later contacts do nothing. touchPoints needs at least three
    // entries.
    if (++_pointIndex >= kPoints) {
        SetActiveTouch(false);
        _stethoEndCallback();
        return;
    }
    PlaySound(_nextPointSoundKey);
    ShowPoint();
    PlayGuide();
    _bWaitEvent = false;
}

void Stethoscope::Describe(Fields<Stethoscope>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(drawBezier, stethoScopeSrs);
}

void Stethoscope::OnCreate() {
    GrabObjectBase::OnCreate();
    // This tool is tapped into place; the dragging belongs to the chest piece.
    grabInput->useDrag = false;
    drawBezier->Init();
    _lineRenderer = drawBezier->GetComponent<LineRenderer>();
}

void Stethoscope::OnFirstFrame() {
    RefreshGrabInput(stethoScopeSrs);
    _buttonInput = stethoScopeSrs.at(1)->GetComponent<StethoChestPiece>();
}

void Stethoscope::OnPress() { FirstTouchEvent(0, {this, &Stethoscope::ReadyToStethoScope}); }

void Stethoscope::ReadyToStethoScope() {
    // Its place at the foot of the screen, at the right.
    constexpr float kPlaceX = 5.45f, kAboveBottom = 0.7f;
    PauseGuide();
    KillTouchGuide();
    SetActiveTouch(false);
    _lineRenderer->startWidth = kTubeWidth;
    Tweens::Scale(Object().Child(0), 1, 0.2f);
    PlaySound(_selectSoundKey);
    // With a RealSize().y of 5 the place is at y -4.3.
    const Vec2 place{kPlaceX, -(RealSize().y - kAboveBottom)};
    Tweens::Move(this, place, 0.2f).OnComplete(this, [this] {
        // Armed after the move, because InitScopeButton records the position it finds.
        _buttonInput->InitScopeButton({this, &Stethoscope::Finish});
    });
    LeaveHand(true);
}

void Stethoscope::Finish() {
    OnHeardAll();
    ObjectOut(kDown, {}, 0.5f);
}

}  // namespace Scripts::Common
