#pragma once

#include "Scripts/95_EggBirth/01_SortEgg/BirthEgg.h"
#include "Scripts/95_EggBirth/03_Lighting/EggLighting.h"

namespace Pomuru_Vetaria::Scripts::_95_EggBirth {

// The hatching: the eggs go on their seats, are sprayed, warmed under the lamps and tapped until the chicks come out.
// Each step begins at the third count of the one before.
class EggBirthActivity : public ActivityBase {
public:
    static void Describe(Fields<EggBirthActivity>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(COpening()); }

    void PlayTouchGuide() { _touchGuide.Play(); }
    // Does nothing before the basket has come in and begun to pulse.
    void PauseTouchGuide() { _touchGuide.Rewind(); }
    void CountEggOnSeat();
    void ReadyToEggLighting() { StartRoutine(CReadyToEggLighting()); }
    void ControlLightingGuide(bool on);
    void CountCompleteLighting(_03_Lighting::EggLighting& lamp);
    void ReadyToBreakEgg();
    void PlayShakeEggGuide();
    void StopShakeEggGuide() { _shakeGuide.Stop(); }
    void UpdateEggList(_01_SortEgg::BirthEgg& egg);

    Ref<SupportHand> supportHand;
    Ref<GameObject> basket, zoomBack;
    std::vector<Ref<GameObject>> eggPoints;
    Prefab eggPref;
    std::vector<Ref<_03_Lighting::EggLighting>> eggLightings;
    Ref<SpriteRenderer> backLighting;

private:
    static constexpr int kEggs = 3;

    Routine COpening();
    Routine CWetting();
    Routine CReadyToEggLighting();
    Routine CLightingGuide();
    Routine CShakeEggGuide();
    Routine CBreaking();
    Routine CEnd();

    std::vector<Ref<_01_SortEgg::BirthEgg>> _eggs, _babyParrots;
    float _basketOutX = 0;
    Tween _touchGuide;
    int _eggOnSeatCount = 0, _lightingCount = 0, _readyToBreakCount = 0;
    RoutineHandle _lightingGuide, _shakeGuide;
};

// Places in the activity's particle list.
enum EggBirthParticle {
    kWet = 0,
    kSteam = 1,
    kBlueCrack = 2,
    kGreenCrack = 3,
    kHatched = 4,
    kSeated = 5,
};

}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth
