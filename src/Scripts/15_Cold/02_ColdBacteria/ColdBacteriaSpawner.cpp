/*
 * Runs the germ game between the activity's opening and ending. CInitBacteria sends up the first
 * four germs, and from then on each germ that lands or is tapped calls UpdateBacteria, which
 * replaces it while the gauge isn't full. _canSpawnPoints marks the free places and must agree
 * with the germs in the air. A tap also calls AddGauge, and a full gauge ends the germs and starts
 * the activity's ending.
 */
#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaSpawner.h"

#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

REGISTER_COMPONENT(ColdBacteriaSpawner);

void ColdBacteriaSpawner::Describe(Fields<ColdBacteriaSpawner>& fields) {
    REQUIRED_FIELDS(bacteriaPref, bacteriaGauge, cureAtlas, bacteriaAssets, spawnPoints);
}

void ColdBacteriaSpawner::OnCreate() {
    // With fewer places than germs, DrawFreePoint would find none free and loop for ever.
    if (spawnPoints.size() < kInAir) throw std::runtime_error("the germs need at least four places");
    if (bacteriaAssets.size() != _colorKinds.size()) throw std::runtime_error("a germ for each of the five colours");
    _canSpawnPoints.assign(spawnPoints.size(), true);
}

int ColdBacteriaSpawner::DrawFreePoint() const {
    // Draws at random until a free place turns up, so a caller must be sure there is one. With
    // four places and three taken, one draw in four succeeds.
    for (;;) {
        const int index = Random::Int(0, static_cast<int>(spawnPoints.size()));
        if (_canSpawnPoints[index]) return index;
    }
}

Routine ColdBacteriaSpawner::CInitBacteria() {
    bacteriaGauge->GaugeIn();
    for (int i = 0; i < kInAir; ++i) {
        const int index = DrawFreePoint();
        SpawnBacteria(spawnPoints[index], index);
        co_await Seconds(0.2f);
    }
    PlaySound("cold_5_virus");
}

void ColdBacteriaSpawner::SpawnBacteria(Ref<GameObject> spawnPoint, int index) {
    const Ref<ColdBacteria> bacteria =
        bacteriaPref.Instantiate(spawnPoint->Position(), spawnPoint).GetComponent<ColdBacteria>();
    bacteria->myIndex = index;
    const int color = Random::Int(0, static_cast<int>(_colorKinds.size()));
    // One number picks both the rig and the colour's name, so the two lists must be in the same
    // order: 0 gives the first rig and "blue".
    bacteria->InitBacteria(this, {bacteriaAssets[color], _colorKinds[color]}, cureAtlas);
    _bacteriaList.push_back(bacteria);
    _canSpawnPoints[index] = false;
}

void ColdBacteriaSpawner::UpdateBacteria(Ref<ColdBacteria> bacteria) {
    // Freed before the draw below, so at least one place is open. With exactly four places and
    // four germs, the new germ gets the place just left. A germ whose myIndex is still -1 makes
    // at() throw.
    _canSpawnPoints.at(bacteria->myIndex) = true;
    std::erase(_bacteriaList, bacteria);
    if (bacteriaGauge->GaugePercent() >= 1) return;
    const int index = DrawFreePoint();
    SpawnBacteria(spawnPoints[index], index);
}

void ColdBacteriaSpawner::AddGauge() {
    SpawnParticle(kGaugeFill, bacteriaGauge->barIcon->Position(), bacteriaGauge->barIcon);
    bacteriaGauge->FillGauge(1, {this, [this](int milestone) {
                                     // Earlier milestones are passed over; just the full gauge
                                     // ends the game.
                                     if (milestone != Gauge::kFull) return;
                                     EndBacteria();
                                     if (const auto activity = CurrentActivity<ColdBacteriaActivity>())
                                         activity->StartRoutine(activity->CEndCold());
                                     bacteriaGauge->GaugeOut();
                                 }});
}

void ColdBacteriaSpawner::EndBacteria() {
    // The list is left as it is, and the faded germs stay in it.
    for (const Ref<ColdBacteria>& bacteria : _bacteriaList) bacteria->EndBacteria();
    StopSound("cold_5_virus");
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
