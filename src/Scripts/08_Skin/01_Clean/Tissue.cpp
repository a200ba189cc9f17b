/*
 * Drives the tissue through a cycle of being pulled from its case, rubbed over the coat, dirtied
 * and thrown into the bin. Rubbing raises the alpha of a dirt slot, and a full slot or the last
 * dust spot brings in the bin. When the bin has left, the same object is either reset for another
 * round or, with the dust gone, hands over to the cream step.
 */
#include "Scripts/08_Skin/01_Clean/Tissue.h"

#include "Scripts/08_Skin/SkinActivity.h"
#include "Scripts/Common/SpineReactCollider.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean {

namespace {
constexpr auto kDirtSlot = "tissue_dirty";
constexpr int kInBinOrder = 3;
}  // namespace

REGISTER_COMPONENT(Tissue);

void Tissue::Describe(Fields<Tissue>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(trashBox);
}

void Tissue::OnCreate() {
    GrabObjectBase::OnCreate();
    _tissueSkelAnim = GetComponentInChildren<SkeletonAnimation>();
    _tissueCase = linkObject->GetComponent<TissueCase>();
    SetActiveLinkObject(true);
    // The dirt slot gets its attachment first, so that the alpha set next has something to show.
    _tissueSkelAnim->SetAttachment(kDirtSlot, kDirtSlot);
    SetDirt(0);
    onDragCallback.Add(this, &Tissue::SetTissueAlpha);
    onCompleteCallback.Add(this, &Tissue::CheckTissueComplete);
    _tissueCase->startLinkObjectEvent.Add(this, [this] { SetActiveTouch(true); });
}

void Tissue::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, &Tissue::PullFromCase});
    PauseGuide();
}

void Tissue::PullFromCase() {
    PlaySound("skin_1_tissue_select_01");
    _tissueSkelAnim->SetEnabled(true);
    // The grab area and the hand change only after the case's scale tween has finished.
    _tissueCase->TouchScaleEvent().OnComplete(this, [this] {
        RefreshGrabInput(_tissueSkelAnim);
        LeaveHand();
    });
}

void Tissue::OnContactBegin(Collider& other) {
    // A fully dirty tissue no longer wipes, and colliders without a SpineReactCollider are
    // ignored.
    if (_bDirty || !other.GetComponent<SpineReactCollider>()) return;
    PlaySoundUnlessPlaying("skin_1_wash_cat");
    SpawnParticle(kTissueDust, Position(), this, kUnderToolOrder);
    if (!_tissueSkelAnim->IsPlaying("use")) _tissueSkelAnim->Loop("use");
}

void Tissue::OnContactEnd(Collider& other) {
    // Queued behind the current animation, so "use" is not cut off abruptly.
    if (other.GetComponent<SpineReactCollider>()) _tissueSkelAnim->AddAnimation(0, "idle", true);
}

void Tissue::SetDirt(float dirt) {
    // The flag looks at the raw sum while the slot gets a clamped alpha, so overshooting 1 does no
    // harm.
    _bDirty = dirt >= 1;
    _tissueSkelAnim->SetSlotAlpha(kDirtSlot, Clamp01(dirt));
}

void Tissue::SetTissueAlpha(float rubbedSeconds) {
    // The slot's alpha is itself the record of dirt. With a duration of 4, one second of rubbing
    // takes it from 0.5 to 0.75, and four seconds in total fill a fresh tissue.
    SetDirt(_tissueSkelAnim->SlotAlpha(kDirtSlot) + rubbedSeconds / _dirtyDuration);
    if (!_bDirty) return;
    reactCollider2D->SetEnabled(false);
    trashBox->BoxIn();
}

void Tissue::CheckTissueComplete(const std::string&, GameObject&) {
    // The count is not reset between tissues, so spots cleaned with earlier ones still count.
    if (++_completeCount < SkinActivity::kDustSpots) return;
    _tissueEnd = true;
    trashBox->BoxIn();
}

void Tissue::OnRelease() {
    GrabObjectBase::OnRelease();
    _tissueSkelAnim->Loop("idle");
    DropTargetAt<TrashBox>(Position()) ? ThrowAway() : PlayGuide();
}

void Tissue::ThrowAway() {
    SetActiveTouch(false);
    SetParent(trashBox);
    PlaySound("skin_1_tissue_throw");
    trashBox->BoxOut(this, {this, [this] { _tissueSkelAnim->sortingOrder = kInBinOrder; }},
                     {this, &Tissue::ThroughTissueEnd});
}

void Tissue::ThroughTissueEnd() {
    if (_tissueEnd) {
        _tissueCase->SetActive(false);
        return CurrentActivity<SkinActivity>()->ReadyCoverCream();
    }
    // Undoes what the throw and the rubbing changed: parent, visibility, scale, dirt and sorting
    // order. Clearing firstTouch lets the next press pull from the case again.
    _tissueCase->ReturnTissue(this);
    SetActiveTouch(true);
    _tissueSkelAnim->SetEnabled(false);
    SetLocalScale(defaultScale);
    SetDirt(0);
    _tissueSkelAnim->sortingOrder = kToolOrder;
    firstTouch = false;
    supportHand->In(kNoGuide);
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_01_Clean
