#pragma once

#include "Scripts/96_StomachSticker/RollingStickerBar.h"
#include "Scripts/96_StomachSticker/StomachEatMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

class StomachFood;

// The feeding: the patient in the middle, the bar of foods at one side and the
// board of bad foods at the other. Three good foods, and it is full and happy.
class StomachEatActivity : public ActivityBase {
public:
    static constexpr int kFoodsToEat = 3;

    static void Describe(Fields<StomachEatActivity>& fields);
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void EatFood(Ref<StomachFood> food, std::function<void(bool)> verdict);
    bool CanEatFood(const std::string& foodName);
    void PlayAnimalEatReact(bool canEat);
    int EatCount() const { return _eatCount; }
    int ParticleIndex() const { return _particleIndex; }

    Ref<SkeletonAnimation> eatAnimal;
    Ref<GameObject> mouthCollider;
    Ref<RollingStickerBar> stickerBar;

private:
    static constexpr auto _cureAnimBase = "common04_cure/{0}", _eatAnimBase = "game07_stomach/{0}";
    static constexpr auto _idle03 = "idle_03", _sad = "sad", _eat = "eat", _happy = "happy";
    static constexpr std::array<const char*, 4> _cantEatArray{"choco", "grape", "onion", "candy"};

    Routine COpening();
    Routine CEnd();
    void React(const char* pose);

    BoneFollowers _skelUtility;
    int _eatCount = 0;
    int _particleIndex = -1;
};

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
