#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Particle {

// Carries a particle system from one point to another.
class TailEffect : public Component {
public:
    enum class TailType { Curve, Line };

    static void Describe(Fields<TailEffect>& fields);
    void OnFirstFrame() override { PlayEffect(); }

    void PlayEffect();
    void RepeatAction();

    Ref<GameObject> objStart;
    Ref<GameObject> objEnd;
    Ref<ParticleSystem> objParticle;
    float startDelayTime = 1;
    // Along the curve, the share of the way per second; along the line, the seconds for the whole way.
    float moveSpeed = 0.5f;
    // How far the curve's control point is raised, in units.
    float curveAngle = 5;
    TailType currentType = TailType::Curve;
    bool isRepeat = false;

private:
    Routine CTravel();

    Vec2 _startPos, _endPos, _curPos;
    float _count = 0;
    RoutineHandle _travel;
};

}  // namespace Brelo::Module::Particle
