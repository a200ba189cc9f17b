/*
 * Takes a sore through its two steps, the gel and then the pad. Each step shuts the sore off, so
 * it can't be repeated.
 */
#include "Scripts/17_Fur/01_Fur/FurHurtPoint.h"

#include "Scripts/17_Fur/01_Fur/FurActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(FurHurtPoint);

void FurHurtPoint::Describe(Fields<FurHurtPoint>& fields) { REQUIRED_FIELDS(myIndex); }

void FurHurtPoint::OnCreate() {
    _gel = Object().Child(0);
    _hurtCollider = GetComponent<Collider>();
}

void FurHurtPoint::ScaleToGel() {
    constexpr int kGelOrder = 20;
    constexpr float kGrowSeconds = 0.5f;
    SpawnParticle(FurActivity::kGel, Position(), {}, kGelOrder);
    // Stops a second dab from counting. The rabbit's ActiveHurtPoint turns the collider back on
    // for the pads.
    SetActiveCollider(false);
    Tweens::Scale(_gel, 1, kGrowSeconds);
}

void FurHurtPoint::AttachPad() {
    PlaySound("fur_3_pad_stick");
    SpawnParticle(FurActivity::kPadOn, Position());
    _rabbit->AttachPad(myIndex);
    SetActive(false);
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
