/*
 * Handles pressing, releasing and sending back one tray item. A press records the world position
 * and puts the item in its held state; a release only ends that state, so the jump back must be
 * asked for separately. Both kinds of return share ReturnBy, which blocks touches until the item
 * has landed.
 */
#include "Scripts/Common/TrayObjectBase.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

namespace {
constexpr float kJumpPowerPerUnit = 0.2f;
constexpr float kJumpSeconds = 0.5f;
}  // namespace

REGISTER_COMPONENT(TrayObjectBase);

void TrayObjectBase::Describe(Fields<TrayObjectBase>& fields) {
    using Self = TrayObjectBase;
    fields.Optional("useGrabScale", &Self::useGrabScale).Optional("reactCollider2D", &Self::reactCollider2D);
    fields.Optional("spriteName", &Self::spriteName).Optional("returnSoundKey", &Self::returnSoundKey);
}

void TrayObjectBase::OnCreate() {
    constexpr float kOverhang = 0.2f;
    bodyInput = GetComponent<UserInput>();
    bodyCollider = GetComponent<BoxCollider>();
    bodyRigidbody2D = GetComponent<Rigidbody>();
    bodyInput->onPress.Add(this, &TrayObjectBase::OnPress);
    bodyInput->onRelease.Add(this, &TrayObjectBase::OnRelease);
    bodyInput->onDrag.Add(this, &TrayObjectBase::OnDrag);
    bodyInput->customPaddingLeft = bodyInput->customPaddingRight = bodyInput->customPaddingTop = -kOverhang;
    bodyInput->customPaddingBottom = kOverhang;
    // Uses the input and the rigidbody, so it must follow their lookup above.
    SetTouchable(false);
    defaultScale = LocalScale();
    bodyInput->RefreshColliderData();
}

void TrayObjectBase::OnPress() {
    SetHeld(true);
    PlaySound(selectSoundKey);
    returnWorldPos = Position();
}

void TrayObjectBase::SetHeld(bool held) {
    bodyRigidbody2D->SetSimulated(held);
    // With a react collider the two take turns: it is on while the item is held, the body's own
    // otherwise. Without one the body collider stays on throughout.
    if (reactCollider2D) {
        bodyCollider->SetEnabled(!held);
        reactCollider2D->SetEnabled(held);
    }
    // Scales from the stored default, not the current scale, so repeated presses do not add up.
    if (useGrabScale) SetLocalScale(defaultScale * (held ? 1.1f : 1));
}

void TrayObjectBase::SetTouchable(bool active) {
    bodyInput->SetEnabled(active);
    bodyRigidbody2D->SetSimulated(active);
}

void TrayObjectBase::ReturnToPosition(Action returnCallback) {
    // The jump's power grows with the distance while its time stays fixed: 5 units away gives a
    // power of 1, over 0.5 seconds.
    ReturnBy(Tweens::Jump(this, returnWorldPos, distance(Position(), returnWorldPos) * kJumpPowerPerUnit, kJumpSeconds),
             returnCallback);
}

void TrayObjectBase::ReturnToLocalPosition(Action returnCallback) {
    ReturnBy(Tweens::LocalJump(this, returnLocalPos, distance(LocalPosition(), returnLocalPos) * kJumpPowerPerUnit,
                               kJumpSeconds),
             returnCallback);
}

void TrayObjectBase::ReturnBy(Tween jump, Action returnCallback) {
    SetTouchable(false);
    PlaySound(returnSoundKey);
    // Touch comes back before the callback runs, so a callback that switches it off again has the
    // last word.
    jump.OnComplete(this, [this, returnCallback] {
        SetTouchable(true);
        returnCallback();
    });
}

}  // namespace Scripts::Common
