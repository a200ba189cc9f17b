/*
 * Shows two arrows while their handle makes a full turn, either once or in an endless sequence
 * held in _rotateLoopGuide. The arrows are hidden by colour, not disabled, and every way of
 * stopping the loop that should leave them unseen has to hide them itself.
 */
#include "Scripts/Common/RotateGuideArrow.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(RotateGuideArrow);

void RotateGuideArrow::Describe(Fields<RotateGuideArrow>& fields) {
    fields.Base<HandsGuide>()
        .Optional("rotateDuration", &RotateGuideArrow::rotateDuration)
        .Required("arrowSpr", &RotateGuideArrow::arrowSpr)
        .Optional("isClockWise", &RotateGuideArrow::isClockWise)
        .Optional("upperArrowPosition", &RotateGuideArrow::upperArrowPosition)
        .Optional("underArrowPosition", &RotateGuideArrow::underArrowPosition)
        .Required("upperArrow", &RotateGuideArrow::upperArrow)
        .Required("underArrow", &RotateGuideArrow::underArrow)
        .Required("handle", &RotateGuideArrow::handle);
}

void RotateGuideArrow::OnCreate() {
    HandsGuide::OnCreate();
    upperArrow->SetLocalPosition(upperArrowPosition);
    underArrow->SetLocalPosition(underArrowPosition);
    _upperArrowSr = upperArrow->GetComponent<SpriteRenderer>();
    _underArrowSr = underArrow->GetComponent<SpriteRenderer>();
    _upperArrowSr->sprite = _underArrowSr->sprite = arrowSpr;
    // Needs both renderers fetched above; the arrows then stay unseen until ShowArrows.
    HideArrows();
}

void RotateGuideArrow::StartRotateGuideSeq() {
    if (_rotateLoopGuide) {
        _rotateLoopGuide.Rewind().Play();
    } else {
        _rotateLoopGuide = PlayAuto();
    }
}

void RotateGuideArrow::StopRotateGuideSeq(bool kill) {
    if (!_rotateLoopGuide) return;
    // Rewinding or killing the sequence in mid-turn does not reach its closing HideArrows step, so
    // it is done here.
    HideArrows();
    if (kill) {
        _rotateLoopGuide.Kill();
    } else {
        _rotateLoopGuide.Rewind();
    }
}

void RotateGuideArrow::StartTween() {
    if (!loop) return PlayTweenOnce();
    // Ends the loop still held before its handle is overwritten; otherwise two sequences would
    // turn the same arrows.
    StopTween();
    _rotateLoopGuide = PlayAuto();
}

void RotateGuideArrow::Stop() {
    // Arrows caught in mid-turn would otherwise hang there when the hint comes back.
    if (_upperArrowSr && _underArrowSr) HideArrows();
    StopTween();
}

// The interval is inside the loop, so it comes before each turn: with a loopInterval of 2 and a
// rotateDuration of 1, a pass takes 3 seconds.
Tween RotateGuideArrow::PlayAuto() {
    return Sequence(this)
        .SetId(tweenId)
        .SetDelay(startDelay)
        .AppendInterval(loopInterval)
        .AppendCallback(this, &RotateGuideArrow::ShowArrows)
        .Append(Tweens::RotateBy(handle, isClockWise ? -360 : 360, rotateDuration).SetEase(Ease::Linear))
        .AppendCallback(this, &RotateGuideArrow::HideArrows)
        .SetLoops(kEndless);
}

void RotateGuideArrow::PlayTweenOnce() {
    ShowArrows();
    // An earlier turn has left the handle at 360, from where there would be no way to go.
    handle->SetLocalRotation(DeltaAngle(0, handle->LocalRotation()));
    // The target is an absolute angle: from 0 the handle makes a whole turn, from 90 it has 270
    // left.
    Tweens::LocalRotate(handle, 360, rotateDuration, Turn::Full)
        .SetEase(Ease::Linear)
        .OnComplete(this, &RotateGuideArrow::HideArrows);
}

// Also plays the guide sound, so a looping hint is heard at the start of each turn.
void RotateGuideArrow::ShowArrows() {
    _upperArrowSr->color = _underArrowSr->color = kWhite;
    PlaySound(tweenGuideSoundKey);
}

}  // namespace Scripts::Common
