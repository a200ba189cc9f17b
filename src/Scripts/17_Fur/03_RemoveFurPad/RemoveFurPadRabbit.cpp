/*
 * Puts six loose pads on the rabbit and decides which of them may be touched. Peeling one goes
 * through OffRabbitPad, which locks the others; ActiveRemainPad unlocks those outside the bin and,
 * when none is left, reports to the activity. The pads' bInTrashBox flags are the only record of
 * progress, and both the end check and the hand guide read them. Init must come first, as it
 * stores the activity and creates the pads.
 */
#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadRabbit.h"

#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad {

REGISTER_COMPONENT(RemoveFurPadRabbit);

void RemoveFurPadRabbit::Describe(Fields<RemoveFurPadRabbit>& fields) {
    REQUIRED_FIELDS(removePadPref, touchGuideHand);
}

void RemoveFurPadRabbit::OnCreate() { _rabbitSkelAnim = GetComponent<SkeletonAnimation>(); }

void RemoveFurPadRabbit::Init(Ref<RemoveFurPadActivity> activity) {
    _removePadActivity = activity;
    _rabbitSkelAnim->Initialize(ForPatient("rabbit_{1}"));
    _rabbitSkelAnim->Loop(fmt::format(_idleBase, 5));
    SetPadToPoint();
}

// The loop index ties together the slot, the bone and the piece: for i = 2 they are pad_2, gel_2
// and a RemoveFurPad with index 2.
void RemoveFurPadRabbit::SetPadToPoint() {
    for (int i = 0; i < kPads; ++i) {
        const std::string pad = fmt::format("pad_{0}", i);
        _rabbitSkelAnim->SetAttachment(pad, pad);
        const ObjectRef bone = _rabbitSkelAnim->Follower(fmt::format("gel_{0}", i));
        const Ref<RemoveFurPad> piece = removePadPref.Instantiate(bone->Position(), bone).GetComponent<RemoveFurPad>();
        piece->InitPad(this, i);
        _removeFurPads.push_back(piece);
    }
}

void RemoveFurPadRabbit::OffRabbitPad(int index) {
    _rabbitSkelAnim->SetAttachment(fmt::format("pad_{0}", index), "");
    // Stops a hand that is still waiting to appear; one already shown is hidden by PauseHandGuide.
    _handGuideCor.Stop();
    for (const Ref<RemoveFurPad>& pad : _removeFurPads) {
        // One pad at a time: the others stay locked until ActiveRemainPad runs.
        if (pad->Index() != index) pad->SetActiveTouch(false);
    }
    PlaySound("fur_9_rabbit_surprise");
    _rabbitSkelAnim->PlayThenLoop(_touch01, fmt::format(_idleBase, 5));
}

void RemoveFurPadRabbit::ActiveRemainPad() {
    const auto inBox = std::ranges::count_if(_removeFurPads, [](const auto& pad) { return pad->bInTrashBox; });
    for (const Ref<RemoveFurPad>& pad : _removeFurPads) {
        if (!pad->bInTrashBox) pad->SetActiveTouch(true);
    }
    // With two pads binned, four are unlocked and the hand is due again; with six, nothing was
    // unlocked and the scene ends.
    if (inBox == kPads) return _removePadActivity->EndPad();
    PlayHandGuide(true);
}

void RemoveFurPadRabbit::PlayHandGuide(bool isDelay) {
    // At most one guide routine runs, so a new request restarts the wait.
    _handGuideCor.Stop();
    _handGuideCor = StartRoutine(CHandGuide(isDelay));
}

Routine RemoveFurPadRabbit::CHandGuide(bool isDelay) {
    constexpr float kDelay = 4;
    constexpr Vec2 kBeside{0.3f, 0.3f};
    if (isDelay) co_await Seconds(kDelay);
    // The list is built after the wait, so a pad binned in the meantime is not pointed at.
    std::vector<Ref<RemoveFurPad>> left;
    for (const Ref<RemoveFurPad>& pad : _removeFurPads) {
        if (!pad->bInTrashBox) left.push_back(pad);
    }
    if (left.empty()) co_return;
    touchGuideHand->SetPosition(Random::Pick(left)->Position() + kBeside);
    touchGuideHand->SetActive(true);
}

void RemoveFurPadRabbit::EndPad() {
    _handGuideCor.Stop();
    PauseHandGuide();
    PlaySound("fur_9_particle_02");
    SpawnParticle(RemoveFurPadActivity::kCheer, {});
    PlaySound("fur_9_rabbit_joy", {this, [] { PlaySound("fur_9_pomu_praise"); }});
    _rabbitSkelAnim->Loop(_happy);
}

// The bone is named after the patient's kind, such as rabbit_head for a kind whose lower-case name
// is rabbit.
Vec2 RemoveFurPadRabbit::GetHeadBonePos() {
    return _rabbitSkelAnim->BonePosition(fmt::format("{0}_head", LowerName(PatientKind())));
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_03_RemoveFurPad
