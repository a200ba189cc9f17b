/*
 * A press lifts the piece above the others and pauses the guide; a release either snaps it into
 * its gap or slides it home and restarts the guide. BoneMatchController, found on the parent, is
 * told of both outcomes. SetReturnPos has to run before the first release, since it records where
 * a miss slides back to.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/MatchBone.h"

#include "Engine/Physics/EdgeCollider.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

REGISTER_COMPONENT(MatchBone);

void MatchBone::Describe(Fields<MatchBone>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(matchCollider);
}

void MatchBone::OnCreate() {
    GrabObjectBase::OnCreate();
    // Until the popup has grown, a piece has no home to slide back to.
    SetActiveTouch(false);
}

void MatchBone::OnFirstFrame() {
    _boneMatchController = Object().Parent()->GetComponent<BoneMatchController>();
    _boneSr = GetComponent<SpriteRenderer>();
}

void MatchBone::SetReturnPos() {
    returnPos = Position();
    grabInput->RefreshColliderData();
}

void MatchBone::OnPress() {
    // First, since rewinding the wave would undo the growth of a held piece.
    _boneMatchController->PauseMatchBoneGuide();
    GrabObjectBase::OnPress();
    PlaySound("bone_4_bone_select");
    _boneSr->sortingOrder += kLiftedOrders;
}

void MatchBone::OnRelease() {
    GrabObjectBase::OnRelease();
    // The piece's own position is tested, not the finger's, and over another piece's gap it still
    // slides home.
    if (Physics::OverlapPoint(Position()) == matchCollider) return SnapIn();
    PlaySound("bone_4_bone_put");
    // The order drops only at home, so the piece slides over the others.
    const Action atHome{this, [this] {
                            _boneMatchController->SetBoneMatchGuide();
                            _boneSr->sortingOrder -= kLiftedOrders;
                        }};
    ReturnToPosition(atHome, /*isSliding=*/true);
}

void MatchBone::SnapIn() {
    SetPosition(matchCollider->Position());
    // The landing callback does not run on this path, so the lift of two orders is undone here.
    _boneSr->sortingOrder -= kLiftedOrders;
    _boneMatchController->SuccessMatchBone(Object());
    PlaySound("bone_4_bone_stick");
    SpawnParticle(kBoneSnap, Position());
    UISetter::ImmediatelyScaleEvent(this, 1.1f, "", 0.3f);
    SetActiveTouch(false);
    bodyCollider2D->SetEnabled(false);
    matchCollider->SetEnabled(false);
}

void MatchBone::OnContactBegin(Collider& other) {
    if (other.GetComponent<EdgeCollider>()) EndPress();
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
