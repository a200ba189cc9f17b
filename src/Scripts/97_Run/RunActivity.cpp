/*
 * Keeps the dog, both machine parts, the water and the sounds at the same speed level. ComboUpdate
 * changes the sounds first and the pictures second, and _prevParticleIndex carries the old level
 * between the two.
 */
#include "Scripts/97_Run/RunActivity.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

namespace {
std::string ConveyorSound(int level) { return fmt::format("rehabilitation_1_conveyor_0{}", level); }
}  // namespace

REGISTER_COMPONENT(RunActivity);

void RunActivity::Describe(Fields<RunActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(runAnimalSkelAnim, machineSkelAnims, waterParticles);
}

void RunActivity::OnCreate() {
    ActivityBase::OnCreate();
    runAnimalSkelAnim->flipX = true;
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(runAnimalSkelAnim);
    SetIdleAnim(1);
    PlaySound("narr_vet_33");
}

void RunActivity::SetIdleAnim(int index) {
    constexpr float kMixSeconds = 0.5f;
    // Levels start at 1 and the list at 0. Going from 1 to 3 switches off entry 0 and then
    // switches on entry 2, while an unchanged level switches nothing off.
    if (index != _prevParticleIndex) waterParticles.at(std::exchange(_prevParticleIndex, index) - 1)->Off();
    waterParticles.at(index - 1)->On();

    const std::string name = fmt::format("{}_0{}", _idle, index);
    _trackAnimal = runAnimalSkelAnim->Loop(fmt::format(_skelAnimNameBase, name)).SetMixDuration(kMixSeconds);
    _trackFront = machineSkelAnims.at(0)->Loop(name).SetMixDuration(kMixSeconds);
    _trackBack = machineSkelAnims.at(1)->Loop(name).SetMixDuration(kMixSeconds);
}

void RunActivity::PlaySoundWithIndex(int index, float gaugePer) {
    StopSound(ConveyorSound(_prevParticleIndex));
    PlaySound(ConveyorSound(index));
    // The routine keeps the level it was started with, so the old one would go on playing its own
    // steps beside the new.
    _footsteps.Stop();
    _footsteps = StartRoutine(CFootsteps(index));
    // A full gauge means the run is over: the conveyor falls silent and no running voice is
    // played.
    if (gaugePer >= 1) {
        StopSound(ConveyorSound(index));
    } else if (index >= 2) {
        PlaySound(ForPatient("rehabilitation_1_{0}_run_0") + std::to_string(index));
    }
}

void RunActivity::ComboUpdate(int index, float gaugePer) {
    PlaySoundWithIndex(index, gaugePer);
    SetIdleAnim(index);
}

Routine RunActivity::CFootsteps(int index) {
    while (runAnimalSkelAnim) {
        const SkeletonEventWait footstep = runAnimalSkelAnim->WaitForEvent("footstep");
        co_await footstep;
        PlaySound(fmt::format("rehabilitation_1_dog_run_0{}", index));
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
