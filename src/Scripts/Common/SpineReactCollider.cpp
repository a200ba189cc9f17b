/*
 * Lowers or raises the alpha of a skeleton's slot as a chosen collider touches this object.
 * Without useDuration each accepted touch is a step, counted in OnContactBegin; with it,
 * OnContactStay uses up a time while the tool moves. Both keep the target in _currAlpha through
 * SetLeft, and FadeSlot brings the slot to it. When the work is done, the body's simulation is
 * switched off.
 */
#include "Scripts/Common/SpineReactCollider.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(SpineReactCollider);

void SpineReactCollider::Describe(Fields<SpineReactCollider>& fields) {
    fields.Optional("targetSkelAnim", &SpineReactCollider::targetSkelAnim)
        .Optional("slotName", &SpineReactCollider::slotName)
        .Optional("targetGrabObject", &SpineReactCollider::targetGrabObject)
        .Optional("targetCollider", &SpineReactCollider::targetCollider)
        .Optional("isFade", &SpineReactCollider::isFade)
        .Optional("useDuration", &SpineReactCollider::useDuration)
        .Optional("endCount", &SpineReactCollider::endCount)
        .Optional("fadeDuration", &SpineReactCollider::fadeDuration)
        .Optional("endDuration", &SpineReactCollider::endDuration)
        .Optional("endAlphaPer", &SpineReactCollider::endAlphaPer);
}

void SpineReactCollider::OnLoaded() {
    if (!GetComponent<Rigidbody>()) throw std::runtime_error("needs a Rigidbody on its object");
    // The count is a divisor, and a touch is compared with it after counting, so 0 would never be
    // matched.
    if (endCount < 1) throw std::runtime_error("needs an endCount of 1 or more");
}

void SpineReactCollider::OnCreate() {
    _rigidbody2D = GetComponent<Rigidbody>();
    _currRemainDuration = endDuration;
    SetLeft(1);
}

void SpineReactCollider::OnContactBegin(Collider& other) {
    // Touches during a fade don't count, so each step takes at least one fade.
    if (useDuration || &other != targetCollider || _whileFade) return;
    _whileFade = true;
    if (++_currCount == endCount) _rigidbody2D->SetSimulated(false);
    // With endCount 4 the share left goes 0.75, 0.5, 0.25, 0.
    SetLeft(1 - static_cast<float>(_currCount) / endCount);
    FadeSlot(fadeDuration).OnComplete(this, [this] { _whileFade = false; });
}

void SpineReactCollider::OnContactStay(Collider& other) {
    // A tool that rests in place uses up no time.
    if (!useDuration || &other != targetCollider || other.Position() == _prevColPosition) return;
    _prevColPosition = other.Position();
    _currRemainDuration -= Time::Delta();
    // With endDuration 0 the first moving contact gives 0 here, without dividing by it.
    const float left = _currRemainDuration > 0 ? _currRemainDuration / endDuration : 0;
    SetLeft(left);
    if (left > 0) targetGrabObject->onDragCallback(Time::Delta());
    // With endDuration 2 and endAlphaPer 0.1, the rubbing ends after about 1.8 seconds, and the
    // rest fades by itself below.
    if (left > endAlphaPer) return targetSkelAnim->SetSlotAlpha(slotName, _currAlpha);

    SetLeft(0);
    _rigidbody2D->SetSimulated(false);
    FadeSlot(0.2f);
    targetGrabObject->onCompleteCallback(slotName, Object());
}

// The fade belongs to the skeleton, because a tool may destroy this object as soon as it is done.
Tween SpineReactCollider::FadeSlot(float seconds) {
    return Tweens::Float(
        targetSkelAnim, targetSkelAnim->SlotAlpha(slotName), _currAlpha, seconds,
        [skeleton = targetSkelAnim, slot = slotName](float alpha) { skeleton->SetSlotAlpha(slot, alpha); });
}

}  // namespace Scripts::Common
