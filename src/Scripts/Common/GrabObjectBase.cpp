/*
 * Makes an object a tool that is pressed, dragged and released through grabInput. A press hands
 * the touch from the body's box to the working tip, if there is one, and enlarges the tool; a
 * release undoes both and starts a watch that brings an unreachable tool back into reach.
 * Returning and flying out switch the touch off while they move the tool. endObject marks a
 * finished tool: it ends the watch and keeps new guides from being made.
 */
#include "Scripts/Common/GrabObjectBase.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Graphic.h"
#include "Module/Core/Scripts/CustomUIButton.h"
#include "Scripts/Common/SupportHand.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(GrabObjectBase);

void GrabObjectBase::Describe(Fields<GrabObjectBase>& fields) {
    fields.Optional("reactCollider2D", &GrabObjectBase::reactCollider2D)
        .Optional("isFloating", &GrabObjectBase::isFloating)
        .Optional("linkObject", &GrabObjectBase::linkObject)
        .Optional("selectSoundKey", &GrabObjectBase::selectSoundKey)
        .Optional("returnSoundKey", &GrabObjectBase::returnSoundKey)
        .Optional("outSoundKey", &GrabObjectBase::outSoundKey)
        .Optional("touchGuideSoundKey", &GrabObjectBase::touchGuideSoundKey)
        .Optional("right", &GrabObjectBase::right)
        .Optional("left", &GrabObjectBase::left)
        .Optional("top", &GrabObjectBase::top)
        .Optional("bottom", &GrabObjectBase::bottom);
}

// Also at loading, since an activity is created before its tools and may switch their touch at once.
void GrabObjectBase::FindParts() {
    grabInput = GetComponent<UserInput>();
    bodyRigidbody2D = GetComponent<Rigidbody>();
    bodyCollider2D = GetComponent<BoxCollider>();
    // Nearly every other method uses these three parts unchecked, so a missing one stops the tool
    // here.
    if (!grabInput || !bodyRigidbody2D || !bodyCollider2D) {
        throw std::runtime_error("a tool needs a UserInput, a Rigidbody and a BoxCollider on its object");
    }
    if (!grabInput->touchCollider) grabInput->touchCollider = bodyCollider2D;
}

void GrabObjectBase::OnCreate() {
    FindParts();
    grabInput->useClick = grabInput->useDrag = true;
    grabInput->onPress.Add(this, &GrabObjectBase::OnPress);
    grabInput->onDrag.Add(this, &GrabObjectBase::OnDrag);
    grabInput->onRelease.Add(this, &GrabObjectBase::OnRelease);
    SetCustomPadding();
    bodyRigidbody2D->SetMakesContacts(false);
    // Scale and place are taken before anything moves the tool: held sizes are reckoned from the
    // one, and ReturnToPosition goes back to the other.
    defaultScale = LocalScale();
    returnPos = Position();
    grabInput->RefreshColliderData();
    _touchGuideSeq = UISetter::TweenTouchGuideWithScale(this, kEndless, touchGuideSoundKey).Pause();
    if (reactCollider2D) reactCollider2D->SetEnabled(false);
}

void GrabObjectBase::OnPress() {
    PlaySound(selectSoundKey);
    SetHeld(true);
}

void GrabObjectBase::OnRelease() {
    SetHeld(false);
    // The watch of an earlier release is stopped first, so that two of them never slide the same
    // tool.
    _reachWatch.Stop();
    _reachWatch = StartRoutine(CStayInReach());
}

// Some tools stay where they are dropped. Under the back button, or beyond the edge of a window that has shrunk, such a
// tool could never be taken again, so it slides towards the middle.
Routine GrabObjectBase::CStayInReach() {
    constexpr float kLookSeconds = 0.6f, kBob = 0.4f, kSlideUnits = 1.2f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) co_return;
    const Rect viewAtDrop = camera->View();
    for (Vec2 place = Position();;) {
        co_await Seconds(kLookSeconds);
        // Looks every 0.6 s and gives up once the tool is finished, taken again or moved by
        // something else. The limit of 0.4 lets the floating bob of 0.15 pass as standing still.
        if (!camera || endObject || grabInput->IsClicked || distance(Position(), place) > kBob) co_return;
        const Vec2 middle = bodyCollider2D->Bounds().Center();
        const Graphic* cover = EventSystem::GraphicAt(camera->WorldToScreen(middle));
        const bool isUnderButton = cover && cover->Object().GetComponentInParent<Brelo::Module::Core::CustomUIButton>();
        // Only a tool that lay inside the view when it was dropped counts as cut off; one dropped
        // outside is left there.
        const bool isCutOff = viewAtDrop.Contains(middle) && !camera->View().Contains(middle);
        // While touch is off the tool is not slid, but the watch goes on and looks again later.
        if (!grabInput->IsEnabled() || !(isUnderButton || isCutOff)) continue;

        const bool wasFloating = _floatingGuideSeq.IsPlaying();
        // The bob also sets the position, so it is taken back and ended before the slide, and
        // begun anew at the new place afterwards.
        _floatingGuideSeq.Rewind().Kill();
        // The next look measures from this new place, so the slide itself does not end the watch.
        // If one slide of 1.2 units is not enough, another follows.
        place = MoveTowards(Position(), camera->Position(), kSlideUnits);
        constexpr float kUnitsPerSecond = 5;
        // At 5 units a second a slide lasts about 0.24 s. A press in the middle of it ends the
        // watch, leaving the tool to the child.
        for (float slid = 0; slid < kSlideUnits; slid += kUnitsPerSecond * Time::Delta()) {
            if (grabInput->IsClicked) co_return;
            SetPosition(MoveTowards(Position(), place, kUnitsPerSecond * Time::Delta()));
            co_await NextFrame();
        }
        if (wasFloating && !grabInput->IsClicked) SetFloatingGuide();
    }
}

void GrabObjectBase::SetHeld(bool held) {
    bodyRigidbody2D->SetSimulated(held);
    bodyRigidbody2D->SetMakesContacts(held);
    // Without a working tip the body's box stays on while held. With one, the two colliders take
    // turns, and a release turns the body's box on in either case.
    if (reactCollider2D || !held) bodyCollider2D->SetEnabled(!held);
    if (reactCollider2D) reactCollider2D->SetEnabled(held);
    // Reckoned from defaultScale, not from the present scale, so repeated presses do not add up.
    SetLocalScale(defaultScale * (held ? kHeldScale : 1));
}

void GrabObjectBase::SetActiveTouch(bool isActive) {
    if (!isActive && grabInput->IsClicked) {
        // No release will come to give the touch box back, and without it the tool could never be taken again.
        bodyRigidbody2D->SetMakesContacts(false);
        bodyCollider2D->SetEnabled(true);
    }
    bodyRigidbody2D->SetSimulated(isActive);
    grabInput->SetEnabled(isActive);
}

void GrabObjectBase::SetActiveLinkObject(bool active) {
    if (linkObject) linkObject->SetActive(active);
}

void GrabObjectBase::RefreshGrabInput(const Renderer* objectRenderer, bool addScale) {
    FitTo({objectRenderer}, addScale);
}

void GrabObjectBase::FitTo(const std::vector<const Renderer*>& renderers, bool addScale) {
    // Starts as the tool's own point and grows to take in each picture. For a tool at (0, 0) and a
    // picture from (1, 1) to (3, 2), the box runs from (0, 0) to (3, 2); addScale makes it 3.3 by
    // 2.2 round the same centre.
    Rect box = Rect::Around(Position());
    for (const Renderer* renderer : renderers) {
        if (!renderer) throw std::logic_error("no picture to fit the touch box to");
        box = box.Including(renderer->Bounds());
    }
    RefreshGrabColliderInput(Rect::Around(box.Center(), box.Size() * (addScale ? 1.1f : 1)));
}

void GrabObjectBase::RefreshGrabColliderInput(Rect bounds) {
    bodyCollider2D->size = bounds.Size();
    // The offset counts from the tool: with the tool at (2, 1) and the bounds centred on (2.5, 1),
    // it is (0.5, 0).
    bodyCollider2D->offset = bounds.Center() - Position();
    SetCustomPadding();
    grabInput->RefreshColliderData();
}

void GrabObjectBase::SetRuntimePadding() {
    // Measuring a held tool would otherwise take its enlargement into the touch box.
    SetLocalScale(defaultScale);
    RefreshGrabInput(Object().Child(0).GetComponent<Renderer>(), true);
}

void GrabObjectBase::SetCustomPadding() {
    // A tool may pass three edges by this much, and keeps as far off the bottom one.
    constexpr float kMargin = 0.2f;
    // With left and bottom both at 0.5, the left padding becomes 0.3 and the bottom one 0.7.
    grabInput->customPaddingLeft = left - kMargin;
    grabInput->customPaddingRight = right - kMargin;
    grabInput->customPaddingTop = top - kMargin;
    grabInput->customPaddingBottom = bottom + kMargin;
}

void GrabObjectBase::SetCustomPaddingValue(Padding addPadding) {
    right = addPadding.right;
    left = addPadding.left;
    top = addPadding.top;
    bottom = addPadding.bottom;
}

void GrabObjectBase::FirstTouchEvent(float rotationValue, Action startCallback, Action rotationEndCallback) {
    // The flag is set before the callbacks run, so a nested call does nothing. Without a child to
    // turn, startCallback still runs but rotationEndCallback does not.
    if (std::exchange(firstTouch, true)) return;
    startCallback();
    if (Object().ChildCount() == 0) return;
    Tweens::LocalRotate(Object().Child(0), rotationValue, 0.2f).OnComplete(rotationEndCallback);
}

void GrabObjectBase::TakeFromHand(float rotationValue, Ref<Renderer> picture, bool linear) {
    // Fitted only after the turn, since the bounds of a turned picture differ from those before
    // it.
    const auto refit = [this, picture] {
        if (picture) RefreshGrabInput(picture);
    };
    LeaveHand(linear);
    FirstTouchEvent(rotationValue, {}, {this, refit});
}

bool GrabObjectBase::IsInHand() const { return supportHand && Object().IsUnder(supportHand->Object()); }

void GrabObjectBase::LeaveHand(bool linear) {
    if (IsInHand()) supportHand->grabEvent(Object(), linear);
}

Ref<GameObject> GrabObjectBase::GetReleaseOverlapPointObject(Vec2 point) {
    return ObjectRef(Physics::OverlapPoint(point));
}

Ref<GameObject> GrabObjectBase::GetReleaseOverlapCircleObject(Vec2 point) {
    constexpr float kRadius = 0.5f;
    return ObjectRef(Physics::OverlapCircle(point, kRadius));
}

Ref<GameObject> GrabObjectBase::TaggedObjectAt(Vec2 point, std::string_view tag) {
    // Collects everything at the point, so a target covered by another collider is still found.
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(point, 0)) {
        if (collider->Object().tag == tag) return ObjectRef(collider);
    }
    return nullptr;
}

Tween GrabObjectBase::ReturnToPosition(Action returnCallback, bool isSliding, float jumpPowValue, float duration) {
    SetActiveTouch(false);
    // The touch is already off at this point, and returnCallback is not called for a finished
    // tool.
    if (endObject) return {};
    PlaySound(returnSoundKey);
    // The jump grows with the way back: 5 units at the default 0.2 give a power of 1, and sliding
    // gives 0.
    const float power = isSliding ? 0 : distance(Position(), returnPos) * jumpPowValue;
    return Tweens::Jump(this, returnPos, power, duration).OnComplete(this, [this, returnCallback] {
        // Touch comes back before the callback, which may therefore switch it off again.
        SetActiveTouch(true);
        returnCallback();
    });
}

Tween GrabObjectBase::ObjectOut(Vec2 dir, Action endCallback, float duration) {
    constexpr float kHalfScreens = 2.5f;
    // Set first, so that a watch or guide call coming during the exit already finds the tool
    // finished.
    endObject = true;
    Tweens::Kill(this);
    _floatingGuideSeq.Kill();
    InputManager::Instance().InputRelease();
    SetActiveTouch(false);
    KillTouchGuide();
    PlaySound(outSoundKey);
    // With dir (1, 0) and RealSize() at (9, 5), the tool flies 22.5 units to the right.
    const Vec2 away = Position() + dir * kHalfScreens * RealSize();
    return Tweens::Move(this, away, duration).SetEase(Ease::InBack).OnComplete(endCallback);
}

void GrabObjectBase::PlayGuide() {
    PlayTouchGuide();
    if (!endObject && isFloating) SetFloatingGuide();
}

void GrabObjectBase::PauseGuide() {
    const Vec2 scale = LocalScale();
    // The endless pulse is rewound but kept for the next PlayGuide, whereas the single pulse and
    // the bob are made afresh each time.
    _touchGuideSeq.Rewind();
    _onceTouchGuideSeq.Rewind().Kill();
    if (isFloating) _floatingGuideSeq.Rewind().Kill();
    // Rewinding a pulse must not shrink a tool that was taken in the middle of it.
    if (LocalScale() != scale && grabInput->IsClicked) SetLocalScale(defaultScale * kHeldScale);
}

void GrabObjectBase::ResetGuide() {
    KillTouchGuide();
    if (!endObject) _touchGuideSeq = UISetter::TweenTouchGuideWithScale(this, kEndless, touchGuideSoundKey);
    PlayGuide();
}

void GrabObjectBase::PlayTouchGuide() {
    if (endObject) KillTouchGuide();
    _touchGuideSeq.Play();
}

void GrabObjectBase::PlayTouchGuideOnce() {
    _onceTouchGuideSeq.Kill();
    if (!endObject) _onceTouchGuideSeq = UISetter::TweenTouchGuideWithScale(this, 1, touchGuideSoundKey, true);
}

void GrabObjectBase::SetFloatingGuide() {
    constexpr float kHeight = 0.15f, kCycleSeconds = 2;
    // Rewinding puts the tool back at its resting height. Killed halfway, the old bob would leave
    // its offset in the new one, and the tool would drift.
    _floatingGuideSeq.Rewind().Kill();
    _floatingGuideSeq = UISetter::TweenFloatingMoveY(this, kHeight, kCycleSeconds);
}

}  // namespace Scripts::Common
