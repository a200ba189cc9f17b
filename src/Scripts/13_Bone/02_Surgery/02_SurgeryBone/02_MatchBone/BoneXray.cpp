/*
 * Lets the X-ray find the fracture and later show the healed bone, with the scanning itself left
 * to XrayBase. Contact with a FindMatchPoint settles the device there and then starts the bone
 * puzzle; CEndXray plays the closing display and passes the caller's callback on.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/BoneXray.h"

#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"
#include "Scripts/13_Bone/BoneMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone {

REGISTER_COMPONENT(BoneXray);

void BoneXray::Describe(Fields<BoneXray>& fields) {
    fields.Base<XrayBase>();
    REQUIRED_FIELDS(movableBoundary, animalBoneBundles);
}

void BoneXray::OnFirstFrame() {
    XrayBase::OnFirstFrame();
    WatchPatient();
}

void BoneXray::ExpectPictures() const { ExpectPagesBelow(Object()); }

void BoneXray::OnContactBegin(Collider& other) {
    // Contacts outside scanning, or with colliders that carry no FindMatchPoint, are ignored.
    if (!Scanning() || !other.GetComponent<FindMatchPoint>()) return;
    // The position is copied out so that the callback, which runs later, need not hold on to the
    // collider.
    const Vec2 fracture = other.Position();
    SettleOn(fracture, true, {this, [fracture] {
                                  PlaySound("bone_3_xray_stick");
                                  SpawnParticle(kOnTarget, fracture);
                                  CurrentActivity<SurgeryBoneActivity>()->StartBoneMatch();
                              }});
}

Routine BoneXray::CEndXray(Action endCallback) {
    PlaySound("bone_5_particle_02");
    SpawnParticle(kBoneSet, handleCollider->Position());
    // The callback is moved into CShowTreated, so endCallback must not be used after this call.
    co_await CShowTreated(kSetBoneSeconds, std::move(endCallback), "bone_5_xray_display_off", "bone_5_xray_disappear");
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
