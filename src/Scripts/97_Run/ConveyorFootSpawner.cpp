/*
 * Drives the treadmill game through speedValue and bEnd, which the belt and the footprints read
 * each frame. Play begins at once or after a tutorial in which one footprint stops mid-belt and
 * waits for a press. From then on CSpawnLoop sends footprints, and each tap comes back through
 * ComboUpdate, which fills the gauge and restarts the level timer. A full gauge ends the run.
 */
#include "Scripts/97_Run/ConveyorFootSpawner.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

REGISTER_COMPONENT(ConveyorFootSpawner);

void ConveyorFootSpawner::Describe(Fields<ConveyorFootSpawner>& fields) {
    REQUIRED_FIELDS(footPref, spawnPoint, gauge, runActivity, runTutorial, blinkTutorialChecker);
    SCENE_METHODS(EndRunGame);
}

void ConveyorFootSpawner::OnCreate() {
    speedValue = LevelSpeed();
    if (!GameData::Instance().CanTutoRunGame()) return StartRunning();
    runTutorial->pressEvent.Add(this, &ConveyorFootSpawner::OnPressTutorial);
    _tutoFoot = SpawnFoot(false).GetComponent<TouchFoot>();
    StartRoutine(CTutorial());
}

Routine ConveyorFootSpawner::CTutorial() {
    co_await Until([this] { return _tutoFoot->Position().x >= 0; });
    // Zero speed holds both belt and footprint still until OnPressTutorial restores the level's
    // speed.
    speedValue = 0;
    runTutorial->SetTutorial(true);
}

void ConveyorFootSpawner::OnPressTutorial() {
    runTutorial->SetActive(false);
    _tutoFoot->TutoTouchFoot();
    speedValue = LevelSpeed();
    StartRunning();
}

void ConveyorFootSpawner::StartRunning() {
    gauge->GaugeIn();
    _spawnLoop = StartRoutine(CSpawnLoop());
}

Routine ConveyorFootSpawner::CSpawnLoop() {
    blinkTutorialChecker->StartChecker();
    while (true) {
        SpawnFoot(true);
        // Measured on the belt, since a tap may remove the footprint before it has gone that far.
        for (float gap = _footInterval[GetRandomIntervalIndex()]; gap > 0; gap -= speedValue * Time::Delta()) {
            co_await NextFrame();
        }
    }
}

GameObject& ConveyorFootSpawner::SpawnFoot(bool canTouch) {
    GameObject& foot = footPref.Instantiate(spawnPoint->Position(), this);
    foot.GetComponent<TouchFoot>()->InitFoot(this, canTouch);
    return foot;
}

int ConveyorFootSpawner::GetRandomIntervalIndex() {
    constexpr int kGaps = _footInterval.size(), kMaxShortInARow = 2;
    _intervalIndex = Random::Int(0, kGaps);
    // Two short gaps in a row may stand. A third brings the count to 3 and is rolled again among
    // the longer ones, and the line below then clears the count.
    if (_intervalIndex == 0 && ++_minIntervalCnt > kMaxShortInARow) _intervalIndex = Random::Int(1, kGaps);
    if (_intervalIndex != 0) _minIntervalCnt = 0;
    return _intervalIndex;
}

void ConveyorFootSpawner::ComboUpdate() {
    blinkTutorialChecker->ResetChecker();
    // Stopped before the bEnd test, so an old timer can't drop the level during the finish.
    _levelTimer.Stop();
    if (bEnd) return;
    PlaySound(fmt::format("rehabilitation_1_footprint_select_{}", ++_footCount));
    SpawnParticle(kGaugeSparkle, gauge->barIcon->Position(), gauge->barIcon);
    gauge->FillGauge(1, {this, [this](int milestone) {
                             if (milestone == Gauge::kFull) EndRunGame();
                         }});
    _levelTimer = StartRoutine(CLevelTimer());
}

Routine ConveyorFootSpawner::CLevelTimer() {
    constexpr int kTapsPerLevel = 5;
    // The stack isn't cleared on a rise, so the fifth tap brings level 2 and the tenth level 3,
    // where it stays.
    if (++_comboStack >= _comboIndex * kTapsPerLevel && _comboIndex < kTopLevel) SetLevel(_comboIndex + 1);
    // Each tap replaces this routine, so the lines below run only after two seconds without one.
    co_await Seconds(_waitComboStackDuration);
    _comboStack = 0;
    SetLevel(1);
}

void ConveyorFootSpawner::SetLevel(int level) {
    // Set first, because LevelSpeed reads it.
    _comboIndex = level;
    runActivity->ComboUpdate(level, gauge->GaugePercent());
    speedValue = LevelSpeed();
}

void ConveyorFootSpawner::EndRunGame() {
    if (!bEnd) StartRoutine(CEndRunGame());
}

Routine ConveyorFootSpawner::CEndRunGame() {
    // From here the belt stands still, the remaining footprints burst and taps are ignored.
    bEnd = true;
    _levelTimer.Stop();
    _spawnLoop.Stop();
    PlaySound("rehabilitation_1_rumi_praise");
    gauge->GaugeOut();
    PlaySound("rehabilitation_1_particle");
    SpawnParticle(kFinished, {});
    // With bEnd set, the top level shows only in the dog and the machine, not in the belt.
    SetLevel(kTopLevel);
    co_await Seconds(3);
    UISetter::OnMoveToScene(GameData::Ending);
}

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
