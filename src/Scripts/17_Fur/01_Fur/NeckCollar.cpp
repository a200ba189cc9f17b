/*
 * Lets the collar be dragged out of the support hand: a press takes it from the hand, and a
 * release either puts it on the rabbit below or hands it back.
 */
#include "Scripts/17_Fur/01_Fur/NeckCollar.h"

#include "Scripts/17_Fur/01_Fur/FurRabbit.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(NeckCollar);

void NeckCollar::OnCreate() {
    GrabObjectBase::OnCreate();
    _collarSr = Object().Child(0).GetComponent<SpriteRenderer>();
    // Only once the hand has brought it up.
    SetActiveTouch(false);
}

void NeckCollar::OnPress() {
    GrabObjectBase::OnPress();
    LeaveHand();
    PauseGuide();
}

void NeckCollar::OnRelease() {
    constexpr float kAboveHolder = 0.71f;
    GrabObjectBase::OnRelease();
    if (const Ref<FurRabbit> rabbit = DropTargetAt<FurRabbit>(Position())) {
        rabbit->SetNeckCollar();
        PlaySound("fur_1_collar_stick");
        SetActive(false);
        return;
    }
    // The guide that the press paused is started again through this callback.
    supportHand->ReturnTool({this, [this] { PlayGuide(); }}, kAboveHolder);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
