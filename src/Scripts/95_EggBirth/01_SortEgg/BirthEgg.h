/*
 * Holds the state of an egg and the entry points of its steps, which come in a fixed order:
 * InitEgg, a drag onto a seat, ReadyToSpray, ShrinkWater, StartBirthEgg, EndBirth. ShakeEgg stands
 * outside that order, as both the drying routine and the activity's hint use it.
 */
#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {
class EggBirthActivity;
}

namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg {

// One egg, from the basket to the chick. Its children carry three rigs: 0 the egg, 1 the chick, 2 the water on it.
class BirthEgg : public GrabObjectBase {
public:
    static void Describe(Fields<BirthEgg>& fields);
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override;
    void OnContactStay(Collider& other) override;

    void InitEgg(EggBirthActivity& activity, const std::string& eggColor);
    static int GetBreakParticleIndex(const std::string& eggColor);
    // The egg is done with dragging and takes the spray.
    void ReadyToSpray();
    Tween ShakeEgg();
    void ShrinkWater() { StartRoutine(CShrinkWater()); }
    void StartBirthEgg();
    void OnPressBirth(UserInput&);
    void EndBirth();

    bool OnSeat() const { return _onSeat; }
    int BreakCount() const { return _breakCount; }

private:
    static constexpr const char* _idle01 = "idle_01";
    static constexpr const char* _breakAnimBase = "break_0{0}";
    static constexpr const char* _pop = "pop";
    static constexpr const char* _idle02 = "idle_02";
    static constexpr const char* _happy = "happy";
    // Sorting orders: a held egg at 15 is above those in the basket at 10, and a seated one at 9
    // is below them.
    static constexpr int _defaultOrder = 10, _grabOrder = 15, _seatOrder = 9, _wetOrder = 14;
    static constexpr float _releaseScale = 0.7857143f;
    static constexpr float _wetSeconds = 2, _wetAlpha = 0.9f;

    Routine CShrinkWater();
    void FitBody();
    void SetOrder(int order) { _eggSkelAnim->sortingOrder = order; }

    Ref<GameObject> _basketParent;
    Ref<SkeletonAnimation> _eggSkelAnim, _babyParrotSkelAnim, _eggWaterSkelAnim;
    Ref<EggBirthActivity> _eggBirthActivity;
    TrackEntry _track;
    int _breakParticleIndex = -1;
    Tween _shakeSeq;
    // Both go from false to true once and never back; spray counts only while the first is set and
    // the second is not.
    bool _onSeat = false, _wet = false;
    float _sprayDuration = 0;
    int _breakCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth::_01_SortEgg
