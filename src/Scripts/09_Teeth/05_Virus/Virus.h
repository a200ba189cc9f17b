#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

class VirusSpawner;

// What the spawner gives a new germ.
struct EVirusInfo {
    int index = 0;
    Asset<RigData> asset;
    Ref<GameObject> startPoint, targetPoint;
    std::string colorKind;
};

// A germ that pops out of the gum, can be zapped while it is out, and hides again after a moment.
class Virus : public Component {
public:
    void OnCreate() override;

    void InitVirus(Ref<VirusSpawner> spawner, const EVirusInfo& virusInfo, const Asset<Atlas>& cureAtlas,
                   bool firstSpawn);
    // Grows a germ of the first wave.
    void ScaleEvent(Action endCallback);
    // Lets a grown germ of the first wave go on with its life.
    void MoveStart() { bMove = true; }
    void KillVirus();
    // Silent, and without a replacement, at the end of the step.
    void DieEvent(bool bEnd);
    void SetParticleIndex(const std::string& color);

    bool CanBeHit() const { return virusRigid && virusRigid->IsSimulated(); }

    int myIndex = -1;
    Ref<SkeletonAnimation> virusSkelAnim;
    Ref<Renderer> virusMr;
    Ref<SpriteRenderer> popSr;
    Ref<Rigidbody> virusRigid;
    Ref<VirusSpawner> virusSpawner;
    Ref<GameObject> startPoint, targetPoint;
    bool bMove = false;
    int particleIndex = -1;

    static constexpr float kOutSeconds = 1.5f;
    static constexpr std::array<float, 3> kRandomReturnSpeeds{2, 3, 5};
    static constexpr std::string_view kColorName = "cure_bacteria_pop_{0}";

private:
    Routine CLife(bool firstSpawn);
    Vec2 ShownScale() const;
    bool Hangs() const;

    RoutineHandle _life;
    bool _dead = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
