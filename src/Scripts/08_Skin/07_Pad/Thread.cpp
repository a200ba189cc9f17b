/*
 * Draws a sagging line of three points from the pressed end to the finger. OnPress gathers the
 * points at the pressed end, and OnUpdate moves the middle and the end while `_isClicked` holds.
 * Reaching the other end point starts CSnapIn, which fixes the line and reports the stitch as
 * complete. A release instead draws the line back and makes the end points ready for another try.
 */
#include "Scripts/08_Skin/07_Pad/Thread.h"

#include "Scripts/08_Skin/SkinParticles.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad {

REGISTER_COMPONENT(Thread);

void Thread::Describe(Fields<Thread>& fields) {
    REQUIRED_FIELDS(touchPoints, touchInput, guideLine, line, linePoint, tiePos, boundary, curveLine);
}

void Thread::OnCreate() {
    for (const Ref<UserInput>& input : touchInput) {
        input->onPress.Add(this, &Thread::OnPress);
        input->onRelease.Add(this, &Thread::OnRelease);
    }
    curveLine->InitLine();
}

void Thread::OnPress(UserInput& pressed) {
    SetOtherTouch(pressed, false);
    // Measured at every press, because the first may come while the popup is still growing.
    _boundX = boundary->Bounds().max.x;
    _boundY = boundary->Bounds().max.y;
    PlaySound("skin_7_point_select");
    // OnUpdate skips end points whose collider is off. Without this, the line would snap to the
    // point it starts from.
    pressed.touchCollider->SetEnabled(false);
    PauseTouchGuide(pressed);
    _isClicked = true;
    // The three points start in one place, so no line from an earlier try shows when it is
    // switched on.
    for (const Ref<GameObject>& point : linePoint) point->SetPosition(pressed.Position());
    curveLine->UpdateLine();
    line->SetActive(true);
}

void Thread::OnUpdate() {
    constexpr float kSag = 1.5f;
    if (!_isClicked) return;
    const Vec2 finger = CommonUtil::GetInputWorldPosition();
    linePoint[kEnd]->SetPosition(finger);
    // The middle lies 70% of the way to the finger and 1.5 below the lower end. From (0, 0) to a
    // finger at (2, 1) it is at (1.4, -1.5).
    linePoint[kMiddle]->SetPosition({Lerp(At(kStart).x, finger.x, 0.7f), std::min(At(kStart).y, finger.y) - kSag});
    if (IsOutOfBounds(finger)) return EndPress();
    for (const int child : {0, 1}) {
        const Ref<Collider> endPoint = Object().Child(child).GetComponent<Collider>();
        if (!endPoint->IsEnabled() || !endPoint->Bounds().Contains(finger)) continue;
        StartRoutine(CSnapIn(endPoint));
        return;
    }
}

// This is the boundary's own box when that is centred on (0, 0.2).
bool Thread::IsOutOfBounds(Vec2 finger) const {
    // With an upper edge of 3 the lower limit is -2.6, and halfway between them is 0.2.
    return std::abs(finger.x) >= _boundX || finger.y > _boundY || finger.y < 0.4f - _boundY;
}

Routine Thread::CSnapIn(ObjectRef endPoint) {
    // With its end points off, the press is over and no release follows.
    TurnCollider(false);
    // Stops OnUpdate, which would otherwise pull the end back to the finger and start this routine
    // again on the next frame.
    _isClicked = false;
    co_await Tweens::Move(linePoint[kEnd], endPoint->Position(), 0.5f);
    PlaySound("skin_7_darn");
    // Halfway between the ends, the middle point takes the sag out of the line.
    co_await Tweens::Move(linePoint[kMiddle], (At(kStart) + At(kEnd)) / 2.0f, 0.2f);
    PlaySound("skin_7_point_stick");
    SpawnParticle(kSnap, At(kEnd));
    guideLine->SetActive(false);
    onCompleteStitch();
}

void Thread::OnRelease(UserInput& released) {
    constexpr float kSpeed = 15;
    _isClicked = false;
    PlaySound("skin_7_point_put");
    Tweens::Move(linePoint[kMiddle], At(kStart), kSpeed).BySpeed();
    // Touch comes back only when the end has returned, so a new press can't move the points while
    // this tween still does.
    Tweens::Move(linePoint[kEnd], At(kStart), kSpeed)
        .BySpeed()
        .OnComplete(this, [this, input = Ref<UserInput>(released)] {
            SetOtherTouch(*input, true);
            input->touchCollider->SetEnabled(true);
            PlayTouchGuide();
            line->SetActive(false);
        });
}

void Thread::Tie() {
    constexpr float kSeconds = 0.667f;
    Vec2 near = tiePos[0]->Position(), far = tiePos[1]->Position();
    // The stitch may have been drawn from either side, so the start takes the nearer tie position
    // and the ends don't cross.
    if (distance(At(kStart), near) > distance(At(kStart), far)) std::swap(near, far);
    Tweens::Move(linePoint[kStart], near, kSeconds);
    Tweens::Move(linePoint[kEnd], far, kSeconds);
}

void Thread::TurnCollider(bool on) {
    for (const Ref<SkeletonAnimation>& point : touchPoints) point->SetActive(on);
}

void Thread::PlayTouchGuide() {
    for (const Ref<SkeletonAnimation>& point : touchPoints) {
        point->timeScale = 1;
        point->Loop("touchpoint");
    }
}

void Thread::PauseTouchGuide(UserInput& pressed) {
    // Finds the pressed end by object identity: the first touch point if it matches, otherwise the
    // second.
    touchPoints[&touchPoints[0]->Object() == &pressed.Object() ? 0 : 1]->SetEmptyAnimation(0, 0);
}

void Thread::SetOtherTouch(UserInput& pressed, bool on) {
    for (const Ref<UserInput>& input : touchInput) {
        if (input != &pressed) input->SetEnabled(on);
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_07_Pad
