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
    xrayOnAction.Add(this, &BoneXray::SetAnimalBone);
    // The screen lights up a moment after the first touch, and shows the patient's bones.
    firstXrayTouchAction = {this, [this] { ExpectPagesBelow(*animalBoneBundles.at(BreedIndex())); }};
    movableBoundary->size = 2.0f * RealSize() - Vec2(0.5f, 0);
    movableBoundary->offset = {};
    InputManager::Instance().MovableBoundary = movableBoundary;
}

void BoneXray::SetAnimalBone() {
    _currBoneBundle = animalBoneBundles.at(BreedIndex());
    _currBoneBundle->SetActive(true);
}

void BoneXray::ExpectPictures() const { ExpectPagesBelow(Object()); }

void BoneXray::OnContactBegin(Collider& other) {
    if (!handleUserInput || !handleUserInput->IsClicked || !other.GetComponent<FindMatchPoint>()) return;
    // First, so that no release comes to bring the shake hint back.
    handleUserInput->SetEnabled(false);
    handleCollider->SetEnabled(false);
    xrayCollider->SetActive(false);
    EndPress();
    shakeGuideSequence.Kill();
    StopSound(xrayScanSoundKey);
    InputManager::Instance().MovableBoundary = nullptr;
    movableBoundary->SetActive(false);

    const Vec2 fracture = other.Position();
    Tweens::Move(xrayHandle, fracture, 5).BySpeed().SetEase(Ease::OutQuad).OnComplete(this, [fracture] {
        PlaySound("bone_3_xray_stick");
        SpawnParticle(kOnTarget, fracture);
        CurrentActivity<SurgeryBoneActivity>()->StartBoneMatch();
    });
}

Routine BoneXray::CEndXray(Action endCallback) {
    PlaySound("bone_5_particle_02");
    SpawnParticle(kBoneSet, handleCollider->Position());
    _currBoneBundle->Child(0).SetActive(false);
    _currBoneBundle->Child(1).SetActive(true);
    co_await Seconds(kSetBoneSeconds);
    _currBoneBundle->SetActive(false);
    ExitXray(endCallback, "bone_5_xray_display_off", "bone_5_xray_disappear");
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone
