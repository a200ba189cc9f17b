/*
 * Lets the empty pack be dragged into the bin and then has the support hand bring a new one. Init
 * must run first to turn on touch and the hints. A drop elsewhere only brings back the guide, so
 * the pack can be picked up again.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/EmptyLingerPack.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

REGISTER_COMPONENT(EmptyLingerPack);

void EmptyLingerPack::Describe(Fields<EmptyLingerPack>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(lingerPackSr, dragHint);
}

void EmptyLingerPack::Init() {
    SetActiveTouch(true);
    RefreshGrabInput(lingerPackSr);
    PlayTouchGuide();
    dragHint->SetActive(true);
}

void EmptyLingerPack::OnPress() {
    GrabObjectBase::OnPress();
    lingerPackSr->sortingOrder = _grabOrder;
    FirstTouchEvent(0, {this, [] { PlaySound("ward_1_sap_out"); }});
    PauseGuide();
    dragHint->SetActive(false);
}

void EmptyLingerPack::OnRelease() {
    constexpr int kInBinOrder = 117;
    GrabObjectBase::OnRelease();
    const Ref<TrashBox> bin = DropTargetAt<TrashBox>(Position());
    if (!bin) return PlayGuide();
    // Once in the bin, the pack can't be dragged out again.
    SetActiveTouch(false);
    SetParent(bin);
    PlaySound("ward_1_sap_put_in");
    // The first callback gives the pack its order in the bin, replacing the one from the grab, and
    // the second calls for the new pack.
    bin->BoxOut(this, {this, [this] { lingerPackSr->sortingOrder = kInBinOrder; }},
                {this, &EmptyLingerPack::BringNewPack});
}

void EmptyLingerPack::BringNewPack() {
    PlaySound("narr_vet_31");
    supportHand->ChangeTool();
    supportHand->In();
}

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
