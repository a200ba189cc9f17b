#pragma once

#include "Scripts/97_Run/BlinkTutorialChecker.h"
#include "Scripts/97_Run/RunActivity.h"
#include "Scripts/97_Run/TouchFoot.h"
#include "Scripts/Common/Tutorial.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

// The treadmill game. It sends footprints down the belt, counts the taps, and runs faster while they keep coming.
class ConveyorFootSpawner : public Component {
public:
    static void Describe(Fields<ConveyorFootSpawner>& fields);
    void OnCreate() override;

    GameObject& SpawnFoot(bool canTouch);
    // Never the shortest gap three times in a row.
    int GetRandomIntervalIndex();
    // A footprint was tapped.
    void ComboUpdate();
    void EndRunGame();

    // Of the belt and all that rides on it, in units a second.
    float speedValue = 1;
    bool bEnd = false;
    Prefab footPref;
    Ref<GameObject> spawnPoint;
    Ref<Gauge> gauge;
    Ref<RunActivity> runActivity;
    Ref<Tutorial> runTutorial;
    Ref<BlinkTutorialChecker> blinkTutorialChecker;

private:
    static constexpr std::array _footInterval{1.7f, 2.8f, 3.4f};
    static constexpr std::array _speed{3, 4, 5};
    static constexpr int kTopLevel = _speed.size();
    static constexpr float _waitComboStackDuration = 2;

    float LevelSpeed() const { return _speed[_comboIndex - 1]; }
    void SetLevel(int level);
    void StartRunning();
    void OnPressTutorial();
    Routine CTutorial();
    Routine CSpawnLoop();
    Routine CLevelTimer();
    Routine CEndRunGame();

    Ref<TouchFoot> _tutoFoot;
    RoutineHandle _spawnLoop, _levelTimer;
    int _intervalIndex = 0;
    int _minIntervalCnt = 0;
    // The speed level, the taps since it was last dropped, and all taps.
    int _comboIndex = 1;
    int _comboStack = 0;
    int _footCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
