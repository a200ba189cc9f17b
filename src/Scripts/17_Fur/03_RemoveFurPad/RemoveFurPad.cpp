/*
 * Swaps a pad drawn on the rabbit for one that can be dragged to the bin. It stays hidden until
 * Peel, which is tied to the first touch; a release over a bin throws it away, and elsewhere
 * brings the guide back.
 */
#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPad.h"

#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

REGISTER_COMPONENT(RemoveFurPad);

void RemoveFurPad::OnCreate() {
    GrabObjectBase::OnCreate();
    _padSr = Object().Child(0).GetComponent<SpriteRenderer>();
    _padSr->SetEnabled(false);
}

void RemoveFurPad::InitPad(Ref<RemoveFurPadRabbit> rabbit, int index) {
    _rabbit = rabbit;
    _myIndex = index;
    SetActiveTouch(false);
}

void RemoveFurPad::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &RemoveFurPad::Peel});
    PauseGuide();
}

void RemoveFurPad::Peel() {
    PlaySound("fur_9_pad_select");
    PlaySound("fur_9_particle_01");
    SpawnParticle(RemoveFurPadActivity::kPeel, Position());
    _rabbit->PauseHandGuide();
    _rabbit->OffRabbitPad(_myIndex);
    _padSr->SetEnabled(true);
    SetParent(MasterScene::Current());
    // Read after the change of parent, because local scale is relative to the parent.
    defaultScale = LocalScale() * kRestScale;
    Object().SetRotation(0);
    RefreshGrabInput(_padSr);
    ResetGuide();
    PauseGuide();
}

void RemoveFurPad::OnRelease() {
    GrabObjectBase::OnRelease();
    const Ref<TrashBox> bin = DropTargetAt<TrashBox>(Position());
    if (!bin) return PlayGuide();
    // Touch goes off first, so a pad on its way into the bin cannot be picked up again.
    SetActiveTouch(false);
    bInTrashBox = true;
    SetParent(bin);
    PlaySound("fur_9_pad_throw");
    bin->ThrowTrash(this, {this, [this] { _padSr->sortingOrder = kInBinOrder; }},
                    {this, [this] { _rabbit->ActiveRemainPad(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
