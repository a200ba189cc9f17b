/*
 * Takes the dropper from the hand to the eye and then counts out five drops. InitEyeDrop must run
 * first, as it switches on the drop area. A release over the target docks the tool and changes
 * what a press does: before it a press picks the tool up, after it a press runs CDrop. CDrop gives
 * one drop, thins the film, and after the fifth sends the dropper away and ends the activity.
 */
#include "Scripts/10_Eye/02_InScope/05_EyeDrop/EyeDrop.h"

#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop {

REGISTER_COMPONENT(EyeDrop);

void EyeDrop::Describe(Fields<EyeDrop>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(eyeDropSkelAnim, dropArea, eyeSkelAnim, targetPoint);
}

void EyeDrop::OnCreate() {
    GrabObjectBase::OnCreate();
    eyeDropMr = eyeDropSkelAnim;
    dropArea->SetActive(false);
}

void EyeDrop::InitEyeDrop() {
    dropArea->SetActive(true);
    RefreshGrabInput(eyeDropMr);
}

void EyeDrop::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    PauseGuide();
}

void EyeDrop::OnRelease() {
    GrabObjectBase::OnRelease();
    if (_docked) return;
    const Ref<GameObject> under = GetReleaseOverlapPointObject(Position());
    // Nothing below, or just the dropper itself, is a miss, and the tool goes back to the hand.
    if (!under || under == ObjectRef(this)) {
        supportHand->ReturnTool({}, 0.3f);
        return PlayGuide();
    }
    _docked = true;
    SetActiveTouch(false);
    grabInput->useDrag = false;
    // The grab handlers go, so that later taps no longer lift or release the docked tool.
    grabInput->RemoveAllListeners();
    Tweens::LocalRotate(eyeDropSkelAnim, 0, 0.5f);
    Tweens::Move(this, targetPoint->Position(), 0.5f).OnComplete(this, [this] {
        // Added on arrival, so no tap can start a drop on the way. The first drop needs no tap.
        grabInput->onPress.Add(this, &EyeDrop::Drop);
        StartRoutine(CDrop());
    });
}

void EyeDrop::Drop(UserInput&) { StartRoutine(CDrop()); }

Routine EyeDrop::CDrop() {
    PauseGuide();
    // Touch stays off until the animation has ended, so two drops never overlap and dropCount
    // cannot run ahead.
    SetActiveTouch(false);
    ++dropCount;
    track = eyeDropSkelAnim->Play(drop).SetMixDuration(0);
    co_await eyeDropSkelAnim->WaitForEvent("drop");
    PlaySound("eye_7_eyewash");
    SpawnParticle(InScopeParticle::kDrop, Vec2(dropArea->Position()) - Vec2(0, 1.8f));
    if (dropCount < kDrops) {
        // The first drop fades the film to 0.8 and the fourth to 0.2; the fifth takes the branch
        // below and goes to 0.
        co_await Tweens::Float(this, eyeSkelAnim->SlotAlpha(dirtyEyeSlotName), 1 - 0.2f * static_cast<float>(dropCount),
                               0.3f, [this](float alpha) { eyeSkelAnim->SetSlotAlpha(dirtyEyeSlotName, alpha); });
        co_await track;
        PlayGuide();
        SetActiveTouch(true);
        co_return;
    }
    KillTouchGuide();
    co_await Tweens::Float(this, eyeSkelAnim->SlotAlpha(dirtyEyeSlotName), 0, 0.3f,
                           [this](float alpha) { eyeSkelAnim->SetSlotAlpha(dirtyEyeSlotName, alpha); });
    co_await track;
    ObjectOut(kRight, {this, [] {
                           if (const auto activity = CurrentActivity<InScopeActivity>()) activity->EndInScope();
                       }});
    PlaySound("eye_7_particle");
    SpawnParticle(InScopeParticle::kDropsDone, dropArea->Position());
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_05_EyeDrop
