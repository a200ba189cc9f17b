#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

class ColdBacteriaSpawner;

// One germ: it jumps up out of the throat and falls back, unless the child taps it in the air. Child 0 is its
// skeleton, child 1 its splash.
class ColdBacteria : public Component {
public:
    struct EBacteriaInfo {
        Asset<RigData> asset;
        std::string colorKind;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    void InitBacteria(Ref<ColdBacteriaSpawner> spawner, const EBacteriaInfo& info, const Asset<Atlas>& cureAtlas);
    void SetParticleIndex(std::string_view color);
    void DieEvent(UserInput& input);
    // At the end: it fades where it is.
    void EndBacteria();
    int ParticleIndex() const { return _particleIndex; }

    int myIndex = -1;

    static constexpr int kOrder = 6;

private:
    static constexpr auto _colorName = "cure_bacteria_pop_{0}", _idle = "idle";

    Ref<SkeletonAnimation> _bacteriaSkelAnim;
    Ref<Renderer> _bacteriaMr;
    Ref<SpriteRenderer> _popSr;
    Ref<ColdBacteriaSpawner> _spawner;
    Ref<UserInput> _userInput;
    int _particleIndex = -1;
    Tween _jumpTween;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
