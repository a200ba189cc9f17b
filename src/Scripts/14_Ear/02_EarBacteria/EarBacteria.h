#pragma once

#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaSpawner.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

// A germ hidden in the ear; it can be tapped only while the lens is over it. Child 0 is its skeleton, child 1 its
// splash.
class EarBacteria : public Component {
public:
    static constexpr int kOrder = 130, kEffectOrder = 135;

    void OnCreate() override;

    void InitEarBacteria(Ref<EarBacteriaSpawner> spawner, const EarBacteriaSpawner::EBacteriaInfo& info);
    void SetParticleIndex(std::string_view color);
    void Die(UserInput& input);

    const EarBacteriaSpawner::EBacteriaInfo& Info() const { return _myInfo; }
    int ParticleIndex() const { return _particleIndex; }
    bool IsDie() const { return _bDie; }

private:
    static constexpr auto _idle = "idle";

    Ref<SkeletonAnimation> _bacteriaSkelAnim;
    Ref<SpriteRenderer> _popSr;
    Ref<UserInput> _bacteriaInput;
    Ref<EarBacteriaSpawner> _spawner;
    EarBacteriaSpawner::EBacteriaInfo _myInfo;
    bool _bDie = false;
    int _particleIndex = -1;
};

// Lets the germ be touched exactly while the lens is over it. It sits on the object of the collider that meets the
// lens, so that the touch collider's own contacts never reach it.
class EarBacteriaColliderController : public Component {
public:
    static void Describe(Fields<EarBacteriaColliderController>& fields);
    void OnCreate() override { touchCollider->SetEnabled(false); }
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void SwabCollider() { touchCollider->SetEnabled(!touchCollider->IsEnabled()); }

    Ref<Collider> touchCollider;
    Ref<Collider> detectCollider;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
