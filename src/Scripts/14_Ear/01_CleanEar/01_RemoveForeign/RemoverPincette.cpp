/*
 * Contact with a leaf closes the pincette and hangs the leaf on it, and a release over the bin
 * throws it. _canGrab tells the two states apart, so a full pincette takes no second leaf and an
 * empty one throws nothing. The throw reports back to CountLeaf, which sends bin and pincette away
 * after the last leaf and moves on to the next tool.
 */
#include "Scripts/14_Ear/01_CleanEar/01_RemoveForeign/RemoverPincette.h"

#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_01_RemoveForeign {

REGISTER_COMPONENT(RemoverPincette);

void RemoverPincette::Describe(Fields<RemoverPincette>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(pincetteSrs, trashBox);
}

void RemoverPincette::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(pincetteSrs);
    _earActivity = CurrentActivity<CleanEarActivity>();
    SetGrabPincette(false);
}

void RemoverPincette::SetGrabPincette(bool isGrab) {
    Object().Child(1).SetActive(!isGrab);
    Object().Child(2).SetActive(isGrab);
    _canGrab = !isGrab;
}

void RemoverPincette::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand();
    PauseGuide();
}

void RemoverPincette::OnContactBegin(Collider& other) {
    if (!other.HasTag("Finish")) return;
    if (_canGrab) {
        PlaySound("ear_1_tong");
        // A leaf once picked must not set off another contact.
        other.SetEnabled(false);
        SetGrabPincette(true);
        const Ref<SpriteRenderer> leaf = other.GetComponent<SpriteRenderer>();
        leaf->sortingOrder = kHeldLeafOrder;
        // Throw finds the leaf as child 0, so nothing else may hang here.
        leaf->Object().SetParent(reactCollider2D->Object());
        leaf->Object().SetLocalPosition({});
        pincetteSrs.push_back(leaf);
        RefreshGrabInput(pincetteSrs);
        if (_earActivity) _earActivity->SetEarHurtSkelAnim();
    }
    // The bin comes in once, at the first leaf touched.
    if (!_trashBoxIn) {
        _trashBoxIn = true;
        trashBox->BoxIn();
    }
}

void RemoverPincette::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
    // Tested at reactCollider2D, where the leaf hangs; a release elsewhere leaves it held.
    if (!_canGrab && DropTargetAt<TrashBox>(reactCollider2D->Position())) Throw();
}

void RemoverPincette::Throw() {
    // The leaf was pushed last, so this drops it and not one of the pincette's own pictures.
    pincetteSrs.pop_back();
    RefreshGrabInput(pincetteSrs);
    SetGrabPincette(false);
    const ObjectRef leaf(&reactCollider2D->Object().Child(0));
    leaf->SetParent(trashBox);
    PlaySound("ear_1_leaf_throw");
    const Ref<SpriteRenderer> leafSr = leaf->GetComponent<SpriteRenderer>();
    trashBox->ThrowTrash(leaf, {leafSr, [leafSr] { leafSr->sortingOrder = kInBinOrder; }},
                         {this, &RemoverPincette::CountLeaf});
}

void RemoverPincette::CountLeaf() {
    // An exact match, so the ending runs once.
    if (++_throwCount != CleanEarActivity::kLeaves) return;
    trashBox->BoxOut();
    ObjectOut(kRight, {this, [this] {
                           CommonUtil::DelayCallback(0.5f, this, [] {
                               if (const auto activity = CurrentActivity<CleanEarActivity>()) activity->NextTool();
                           });
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_01_RemoveForeign
