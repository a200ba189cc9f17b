/*
 * The roll waits off screen on the left, comes in, and then takes pushes to the right only. OnDrag
 * measures the push, and once it is long enough ends the press, removes the strip's mask and lets
 * UpdateBandPos set up the next row or, after the fifth pass, send the roll out and end the stage.
 * Between touches a guide nudges the roll.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/RollBand.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage {

REGISTER_COMPONENT(RollBand);

void RollBand::Describe(Fields<RollBand>& fields) { REQUIRED_FIELDS(bandageController); }

void RollBand::OnCreate() {
    Object().SetX(-ParkedX());
    _grabInput = GetComponent<UserInput>();
    _bodyCollider2D = GetComponent<BoxCollider>();
    _bandageSkelAnim = GetComponent<SkeletonAnimation>();
    UISetter::InitializeSkeletonAnimation(_bandageSkelAnim, ForPatient("bandage_{0}"));
    _bandageSkelAnim->Play(_idle);

    _grabInput->onPress.Add(this, &RollBand::OnPress);
    _grabInput->onDrag.Add(this, &RollBand::OnDrag);
    _grabInput->onRelease.Add(this, &RollBand::OnRelease);
    _grabInput->useClick = _grabInput->useDrag = true;
    _grabInput->allowXAxis = _grabInput->allowRight = true;
    _grabInput->allowYAxis = _grabInput->allowLeft = false;
    _grabInput->SetEnabled(false);
}

Tween RollBand::In() {
    PlaySound("bone_3_mask_appear");
    return Tweens::MoveX(this, -1.45f, 1).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // Taken after the slide, when the overshoot of OutBack has settled; later rows start at
        // this x.
        _defaultPos = Position();
        SetDragGuide();
        SetActiveTouch(true);
        // Stands still by itself: OnDrag adds the time, so the animation runs only while the roll
        // is dragged.
        _track = _bandageSkelAnim->Loop(_on).SetMixDuration(0).SetTimeScale(0);
    });
}

Tween RollBand::Out() {
    PlaySound("bone_6_band_disappear");
    return Tweens::MoveX(this, ParkedX(), 1).SetEase(Ease::InBack);
}

// The nudges are built from where the roll is now, so a roll let go halfway stays there. Call this
// after a move, not before.
void RollBand::SetDragGuide() {
    StopDragGuide();
    _touchGuideSeq = Sequence(this).AppendInterval(3).AppendCallback(this, [] { PlaySound("bone_6_band_guide"); });
    for (const float nudge : {0.5f, 0.0f, 0.3f, 0.0f})
        _touchGuideSeq.Append(Tweens::MoveX(this, Position().x + nudge, 0.25f));
    _touchGuideSeq.SetLoops(kEndless);
}

void RollBand::SetActiveTouch(bool active) {
    _grabInput->SetEnabled(active);
    _bodyCollider2D->SetEnabled(active);
}

void RollBand::OnPress() {
    PlaySound("bone_6_band_select");
    StopDragGuide();
}

void RollBand::OnDrag() {
    _track.SetTrackTime(_track.TrackTime() + Time::Delta());
    // From -1.45, the pass ends at 1.65.
    if (Position().x < _defaultPos.x + kPassLength) return;
    EndPress();
    SetActiveTouch(false);
    if (currStickMask) currStickMask->Destroy();
    // Moves the roll back before the next mask is tied to it.
    UpdateBandPos();
    bandageController->SetMaskParent(true);
}

void RollBand::UpdateBandPos() {
    constexpr int kPasses = 5;
    constexpr float kRowHeight = 0.85f;
    PlaySound("bone_6_band_stick");
    SpawnParticle(kBandagePass, Position());
    if (++_completeCount >= kPasses) {
        // The guide's moves along x would fight with Out.
        StopDragGuide();
        Out().OnComplete(this, [] { CurrentActivity<SurgeryBoneActivity>()->EndBandage(); });
        return;
    }
    SetPosition({_defaultPos.x, Position().y + kRowHeight});
    SetDragGuide();
    SetActiveTouch(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_03_Bandage
