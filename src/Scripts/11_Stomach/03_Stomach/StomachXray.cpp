#include "Scripts/11_Stomach/03_Stomach/StomachXray.h"

#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/FindMatchPoint.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach {

REGISTER_COMPONENT(StomachXray);

using FindMatchPoint = _13_Bone::_02_Surgery::_02_SurgeryBone::_02_MatchBone::FindMatchPoint;

void StomachXray::Describe(Fields<StomachXray>& fields) {
    fields.Base<XrayBase>();
    REQUIRED_FIELDS(movableBoundary, animalBoneBundles);
}

void StomachXray::OnFirstFrame() {
    XrayBase::OnFirstFrame();
    xrayOnAction.Add(this, &StomachXray::SetAnimalBone);
    movableBoundary->size = 2.0f * RealSize() - Vec2(0.5f, 0);
    movableBoundary->offset = {};
    InputManager::Instance().MovableBoundary = movableBoundary;
}

void StomachXray::SetAnimalBone() {
    _currBoneBundle = animalBoneBundles.at(BreedIndex());
    _currBoneBundle->SetActive(true);
}

void StomachXray::OnContactBegin(Collider& other) {
    if (!handleUserInput || !handleUserInput->IsClicked || !other.GetComponent<FindMatchPoint>()) return;
    // Switching the handle's touch off first drops it from the input, so no release of the arm's own follows: the
    // scan goes on sounding until the room changes.
    handleUserInput->SetEnabled(false);
    handleCollider->SetEnabled(false);
    xrayCollider->SetActive(false);
    EndPress();
    shakeGuideSequence.Kill();
    InputManager::Instance().MovableBoundary = nullptr;
    movableBoundary->SetActive(false);

    const Vec2 trouble = other.Position();
    Tweens::Move(xrayHandle, trouble, 5).BySpeed().SetEase(Ease::OutQuad).OnComplete(this, [trouble] {
        SpawnParticle(kOnTarget, trouble);
        if (const Ref<StomachActivity> activity = CurrentActivity<StomachActivity>()) {
            activity->StartRoutine(activity->CStartStomachCure());
        }
    });
}

Routine StomachXray::CEndXray(Action endCallback) {
    PlaySound("stomach_5_particle_01");
    SpawnParticle(kOnTarget, handleCollider->Position());
    if (_currBoneBundle) {
        _currBoneBundle->Child(0).SetActive(false);
        _currBoneBundle->Child(1).SetActive(true);
    }
    PlaySound("stomach_5_xray_off");
    co_await Seconds(2);
    if (_currBoneBundle) _currBoneBundle->SetActive(false);
    ExitXray(endCallback);
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_03_Stomach
