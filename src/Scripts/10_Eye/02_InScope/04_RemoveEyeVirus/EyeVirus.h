#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

class EyeVirusSpawner;
struct EVirusInfo;

// A germ that wanders from point to point over the eye until the laser's ring closes round it.
class EyeVirus : public Component {
public:
    void OnCreate() override;

    void InitVirus(Ref<EyeVirusSpawner> spawner, const EVirusInfo& virusInfo, const Asset<Atlas>& cureAtlas);
    // Grows in; only then can it be hit.
    void ScaleEvent(Action endCallback);
    void MoveStart();
    void DieEvent();
    void SetParticleIndex(const std::string& color);

    bool CanBeHit() const { return virusRigid && virusRigid->IsSimulated(); }

    int myIndex = -1, nextIndex = -1;
    Ref<SkeletonAnimation> virusSkelAnim;
    Ref<Renderer> virusMr;
    Ref<SpriteRenderer> popSr;
    Ref<Rigidbody> virusRigid;
    Ref<Collider> virusCol2D;
    Ref<EyeVirusSpawner> virusSpawner;
    int particleIndex = -1;

    static constexpr std::string_view kColorName = "cure_bacteria_pop_{0}";
    static constexpr float kGrownScale = 1.2f;
    static constexpr float kSpeed = 3;

private:
    Routine CMove();

    RoutineHandle _moveRoutine;
    Tween _moveTween;
    Vec2 _baseScale{1, 1};
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
