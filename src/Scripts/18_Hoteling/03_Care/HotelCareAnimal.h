#pragma once

#include "Scripts/18_Hoteling/03_Care/SleepGauge.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care {

// The guest at bedtime: it takes a snack in three bites, then gets sleepy and is stroked to sleep.
class HotelCareAnimal : public Component {
public:
    static constexpr float kHintPause = 4;

    static void Describe(Fields<HotelCareAnimal>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetEatParticleIndex();
    void ReadyToEat();
    void SetIdleAnim(int index);
    void EatSnack(Action eatEndCallback) { StartRoutine(CEatSnack(std::move(eatEndCallback))); }
    Routine CEatSnack(Action eatEndCallback);
    void EndSnack() { StartRoutine(CEndSnack()); }
    Routine CEndSnack();
    void ReadyToSleep();
    Routine CSleepy();
    void PlaySleepNarr();
    void PlayLikes();
    void PlaySleep();

    bool IsEating() const { return _eatTrack && !_eatTrack.IsDone(); }
    bool IsAsleep() const { return _bEnd; }

    // Per kind: the effect at the mouth as it eats, and the number of the line that sends it to sleep.
    static int EatParticleIndex(EAnimalKind kind);
    static int SleepNarrationNumber(EAnimalKind kind);

    Ref<GameObject> mouthCol;
    Ref<GameObject> handGuide;
    Ref<SleepGauge> sleepGauge;
    Ref<GameObject> heartParticlePoint;
    Ref<GameObject> sleepParticle;

private:
    static constexpr auto _idleBase = "idle_0{0}", _open = "open", _eat02 = "eat_02", _happy02 = "happy_02",
                          _sleepy = "sleepy", _likes = "likes", _sleep = "sleep", _settle = "settle";

    void OnPressAnimal(UserInput& input);
    void OnDragAnimal(UserInput& input);
    void OnReleaseAnimal(UserInput& input);
    void EndStroking();
    Routine CHandGuide();

    Ref<SkeletonAnimation> _careAnimalSkelAnim;
    BoneFollowers _animalSkelUtil;
    Ref<UserInput> _animalInput;
    Ref<Rigidbody> _bodyRigid;
    Ref<BoxCollider> _bodyCol;
    int _eatParticleIndex = -1;
    TrackEntry _eatTrack;
    float _currTouchPosX = 0, _prevTouchPosX = 0;
    bool _bFirst = true;
    Ref<GameObject> _heartParticle;
    RoutineHandle _handGuideCor;
    bool _bEnd = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_03_Care
