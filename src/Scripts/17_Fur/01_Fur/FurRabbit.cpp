/*
 * Animates the rabbit and ties its sores to its skeleton. Init dresses it and starts the
 * scratching, SetNeckCollar calms it and starts the ointment step, and AttachPad shows a pad on
 * the body as a sore is covered.
 */
#include "Scripts/17_Fur/01_Fur/FurRabbit.h"

#include "Scripts/17_Fur/01_Fur/FurActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur {

REGISTER_COMPONENT(FurRabbit);

void FurRabbit::Describe(Fields<FurRabbit>& fields) { REQUIRED_FIELDS(hurtPoints); }

void FurRabbit::OnCreate() {
    _rabbitSkelAnim = GetComponent<SkeletonAnimation>();
    _bodyCol = GetComponent<Collider>();
}

void FurRabbit::Init(Ref<FurActivity> activity) {
    _furActivity = activity;
    _rabbitSkelAnim->Initialize(ForPatient("rabbit_{1}"));
    _rabbitSkelAnim->Loop(fmt::format(_idleBase, 1));
    PlaySound("fur_1_rabbit_scratch");
    // Comes after Initialize, because the sores are attached to followers of the skeleton set up
    // there.
    SetGelToBone();
}

void FurRabbit::SetGelToBone() {
    for (size_t i = 0; i < hurtPoints.size(); ++i) {
        const Ref<FurHurtPoint> sore = hurtPoints[i];
        sore->SetParent(_rabbitSkelAnim->Follower(fmt::format("gel_{0}", i)), false);
        // Clears the offset from the follower, so the sore sits on its bone and moves with it.
        sore->SetLocalPosition({});
        sore->InitHurtPoint(this);
    }
}

void FurRabbit::SetNeckCollar() {
    constexpr float kAboveRabbit = 2;
    StopSound("fur_1_rabbit_scratch");
    PlaySound("fur_1_rabbit_sick");
    SpawnParticle(FurActivity::kCollarOn, Position() + Vec2(0, kAboveRabbit));
    // The body stops taking contacts once the collar is on.
    _bodyCol->SetEnabled(false);
    _rabbitSkelAnim->Loop(fmt::format(_idleBase, 2));
    _furActivity->StartSpreadGel();
}

void FurRabbit::ActiveHurtPoint() {
    // Undoes the switch-off that each dab made, so the pads can find the sores.
    for (const Ref<FurHurtPoint>& sore : hurtPoints) sore->SetActiveCollider(true);
}

void FurRabbit::AttachPad(int index) {
    const std::string pad = fmt::format("pad_{0}", index);
    // The slot and the attachment share one name: index 3 puts pad_3 in slot pad_3.
    _rabbitSkelAnim->SetAttachment(pad, pad);
    PlaySound("fur_3_rabbit_surprise");
    _rabbitSkelAnim->PlayThenLoop(_touch02, fmt::format(_idleBase, 2));
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_01_Fur
