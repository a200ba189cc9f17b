/*
 * Dabs ointment on the sores the tube touches and counts them. When the count reaches kSores, the
 * tube leaves and the hand is sent for the next tool.
 */
#include "Scripts/17_Fur/01_Fur/FurOint.h"

#include "Scripts/17_Fur/01_Fur/FurActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(FurOint);

void FurOint::OnCreate() {
    GrabObjectBase::OnCreate();
    _ointSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _ointMr = _ointSkelAnim;
    // Only once the hand has brought it up.
    SetActiveTouch(false);
}

void FurOint::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, [this] { LeaveHand(); }});
    PauseGuide();
}

void FurOint::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
}

void FurOint::OnContactBegin(Collider& other) {
    if (const Ref<FurHurtPoint> sore = other.GetComponent<FurHurtPoint>()) StartRoutine(CDab(sore));
}

Routine FurOint::CDab(Ref<FurHurtPoint> sore) {
    PlaySound("fur_2_oinment_stick");
    _ointSkelAnim->Play(_push);
    sore->ScaleToGel();
    // Dabs one to five stop here; the sixth carries on and closes the step.
    if (++_gelCount != kSores) co_return;

    co_await ObjectOut(kRight);
    co_await Seconds(1);
    const Ref<FurActivity> activity = CurrentActivity<FurActivity>();
    // This turns the sores' colliders back on, so it waits until the tube has left and can't dab
    // them again.
    activity->StartAttachPad();
    supportHand->ChangeTool();
    supportHand->In();
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
