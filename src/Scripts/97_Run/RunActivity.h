#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

// Places in the activity's particleList.
enum RunParticle { kFootBurst = 3, kGaugeSparkle, kFinished };

// How the dog and the treadmill look and sound at each speed level, from 1 to 3.
class RunActivity : public ActivityBase {
public:
    static void Describe(Fields<RunActivity>& fields);
    void OnCreate() override;

    void SetIdleAnim(int index);
    // Call before SetIdleAnim, which forgets the level whose sound has to stop.
    void PlaySoundWithIndex(int index, float gaugePer);
    // Both, in that order.
    void ComboUpdate(int index, float gaugePer);

    Ref<SkeletonAnimation> runAnimalSkelAnim;
    // The front part, then the back.
    std::vector<Ref<SkeletonAnimation>> machineSkelAnims;
    // One for each level. They are switched at this object's creation, so they must come before it in the scene.
    std::vector<Ref<LoopParticleOnOff>> waterParticles;

private:
    static constexpr auto _skelAnimNameBase = "game06_bone/04_running/{0}";
    static constexpr auto _idle = "idle";

    Routine CFootsteps(int index);

    int _prevParticleIndex = 1;
    TrackEntry _trackAnimal, _trackFront, _trackBack;
    RoutineHandle _footsteps;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
