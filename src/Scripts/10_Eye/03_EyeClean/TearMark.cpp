/*
 * Serves as both the place where a pad is stuck and the pad that is then thrown away. AttachPad
 * shows the pad, MakeDirty soaks it over three seconds, and only then can it be grabbed. A release
 * over the bin throws it, and Thrown reports it to the activity, which counts. Touch and the body
 * collider are switched separately, since the mark must be found by a drop while it cannot yet be
 * dragged.
 */
#include "Scripts/10_Eye/03_EyeClean/TearMark.h"

#include "Scripts/10_Eye/03_EyeClean/EyeCleanActivity.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

namespace {
constexpr int kInBinOrder = 3;
}

REGISTER_COMPONENT(TearMark);

void TearMark::Describe(Fields<TearMark>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(spineSlotName, animalSkelAnim, guideLineSr, cleanSr, dirtySr);
}

void TearMark::OnCreate() {
    GrabObjectBase::OnCreate();
    cleanSr->SetEnabled(false);
    dirtySr->SetEnabled(false);
    blinkGuideSeq = UISetter::TweenSmoothBlinkLoop(guideLineSr).Pause();
    // The mark must not be dragged before it holds a soaked pad; MakeDirty turns these on again.
    grabInput->useClick = grabInput->useDrag = false;
    SetActiveTouch(false);
}

void TearMark::OnFirstFrame() {
    if (PatientKind() == EAnimalKind::Persian) Object().SetLocalPosition(LocalPosition() + kPersianShift);
    RefreshGrabInput(cleanSr);
    // The mark takes the pad while it cannot be touched itself: a drop looks for its body.
    bodyRigidbody2D->SetSimulated(true);
    bodyCollider2D->SetEnabled(true);
}

void TearMark::PlayBlinkGuide() {
    if (blinkGuideSeq) blinkGuideSeq.Play();
}

void TearMark::PauseBlinkGuide() {
    if (blinkGuideSeq) blinkGuideSeq.Rewind();
}

void TearMark::AttachPad() {
    _hasPad = true;
    SetActiveTouch(false);
    // Without its body the mark is no longer found by a drop, so it takes no second pad.
    bodyCollider2D->SetEnabled(false);
    PlaySound("eye_8_pad_stick");
    SpawnParticle(EyeCleanParticle::kPadStuck, Position());
    blinkGuideSeq.Kill();
    guideLineSr->SetEnabled(false);
    cleanSr->SetEnabled(true);
    dirtySr->SetEnabled(true);
    animalSkelAnim->SetAttachment(spineSlotName, "");
}

void TearMark::MakeDirty() {
    // Both sprites are on since AttachPad, so fading the clean one leaves the dirty one to be
    // seen.
    Tweens::Fade(cleanSr, 0, 3).OnComplete(this, [this] {
        if (const auto activity = CurrentActivity<EyeCleanActivity>()) activity->EndTearPad();
        bodyCollider2D->SetEnabled(true);
        // The grab input was set up with the clean sprite, which has now faded out, so it is moved
        // to the dirty one.
        RefreshGrabInput(dirtySr);
        SetActiveTouch(true);
        grabInput->useClick = grabInput->useDrag = true;
        PlayGuide();
    });
}

void TearMark::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, [this] {
                            PlaySound("eye_6_particle");
                            SpawnParticle(EyeCleanParticle::kPadLifted, Position());
                        }});
    PauseGuide();
}

void TearMark::OnRelease() {
    GrabObjectBase::OnRelease();
    const Ref<TrashBox> bin = DropTargetAt<TrashBox>(Position());
    if (!bin) return PlayGuide();
    // Out of play at the throw: it is counted once, and the other pad, thrown after it, finds the bin and not it.
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    // As a child of the bin, the pad goes along when the bin leaves.
    SetParent(bin);
    PlaySound("eye_8_pad_throw");
    // The first callback changes the draw order; the second reports the throw, so a pad dropped
    // elsewhere is never counted.
    bin->ThrowTrash(this, {this, [this] { dirtySr->sortingOrder = kInBinOrder; }}, {this, &TearMark::Thrown});
}

void TearMark::Thrown() {
    if (const auto activity = CurrentActivity<EyeCleanActivity>()) activity->CheckTrashBox();
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
