/*
 * Draws germs at random and keeps the hunt going until the gauge is full. Each germ carries an
 * info with its colour, area and place; UpdateBacteria takes that info back, fills the gauge and
 * uses it to put the next germ in the same area. The practice germ takes the same path, but its
 * report starts the real hunt. The full gauge leads to CEndEarBacteria, which closes the activity.
 */
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaSpawner.h"

#include "Scripts/14_Ear/02_EarBacteria/EarBacteria.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

REGISTER_COMPONENT(EarBacteriaSpawner);

void EarBacteriaSpawner::Describe(Fields<EarBacteriaSpawner>& fields) {
    REQUIRED_FIELDS(bacteriaGauge, spawnPoints, bacteriaPref, bacterialAssets, popSprites);
}

void EarBacteriaSpawner::OnCreate() {
    // One index picks the skeleton, the splash and the name, so both lists must run in the order
    // of _colorKinds.
    if (bacterialAssets.size() != _colorKinds.size() || popSprites.size() != _colorKinds.size())
        throw std::runtime_error("a germ and a splash for each of the five colours");
    // An area's places are its children.
    for (const Ref<GameObject>& area : spawnPoints) {
        SpawnArea& spawnArea = _areas.emplace_back();
        spawnArea.arr = area->ChildRefs();
        if (spawnArea.arr.size() < kPoints) throw std::runtime_error("each germ area needs three places");
    }
    // However the germs fall, the gauge can be filled: after the last that is counted, one is left in each other area.
    if (bacteriaGauge->gaugeMax > kStopSpawnCount + static_cast<float>(spawnPoints.size()) - 1)
        throw std::runtime_error("the germ gauge asks for more germs than the ear can give");
}

EarBacteriaSpawner::EBacteriaInfo EarBacteriaSpawner::Draw(int areaIndex, int pointIndex) const {
    const int color = Random::Int(0, static_cast<int>(_colorKinds.size()));
    return {bacterialAssets[color], popSprites[color], areaIndex, pointIndex, _colorKinds[color]};
}

void EarBacteriaSpawner::Spawn(ObjectRef parent, Vec2 position, const EBacteriaInfo& info) {
    GameObject& germ = bacteriaPref.Instantiate(position, parent);
    germ.GetComponent<EarBacteria>()->InitEarBacteria(this, info);
}

// Area -1 marks the practice germ for UpdateBacteria. It has no parent and stands at the origin.
void EarBacteriaSpawner::TutoSpawn() { Spawn({}, {}, Draw(-1, 0)); }

void EarBacteriaSpawner::InitSpawn() {
    bacteriaGauge->GaugeIn();
    PlaySound("ear_6_virus_idle");
    // The blank info has pointIndex 0, so each area's first germ comes up in place 1 or 2.
    for (int i = 0; i < static_cast<int>(_areas.size()); ++i) SpawnBacteria(i, {});
}

// Only the pointIndex of info is used: it is the place to avoid. The draw is repeated until it
// differs, which needs at least two places; after place 2 the next germ is in 0 or 1.
void EarBacteriaSpawner::SpawnBacteria(int index, const EBacteriaInfo& info) {
    int point = Random::Int(0, kPoints);
    while (point == info.pointIndex) point = Random::Int(0, kPoints);
    const Ref<GameObject>& place = _areas.at(index).arr[point];
    Spawn(place, place->Position(), Draw(index, point));
}

void EarBacteriaSpawner::UpdateBacteria(const EBacteriaInfo& info) {
    // The practice germ never reaches the gauge: its report ends the lesson and fills the areas.
    if (info.areaIndex < 0) {
        if (const auto activity = CurrentActivity<EarBacteriaActivity>()) activity->EndTutorial();
        InitSpawn();
        return;
    }
    SpawnParticle(kGaugeFill, bacteriaGauge->barIcon->Position(), bacteriaGauge->barIcon);
    // Germs left in other areas can still be reported after the gauge is full, so _ended lets the
    // ending start only once.
    bacteriaGauge->FillGauge(1, {this, [this](int milestone) {
                                     if (milestone == Gauge::kFull && !_ended) {
                                         _ended = true;
                                         StartRoutine(CEndEarBacteria());
                                     }
                                 }});
    // From a count of seven on, a tapped germ's area stays empty, and the gauge must be filled
    // from the germs that are left.
    if (bacteriaGauge->gaugeCount < kStopSpawnCount) SpawnBacteria(info.areaIndex, info);
}

// The lens is stopped first, so that it can't be steered during the three seconds that the last
// effect is given before the ending opens.
Routine EarBacteriaSpawner::CEndEarBacteria() {
    if (const auto activity = CurrentActivity<EarBacteriaActivity>()) activity->EndBacteria();
    bacteriaGauge->GaugeOut();
    StopSound("ear_6_virus_idle");
    PlaySound("ear_6_particle");
    SpawnParticle(kAllGone, {});
    co_await Seconds(3);
    GameData::Instance().cureSceneSoundSourceData = MasterScene::Current()->soundSourceData;
    EarMasterScene::instance->MoveToActivityScene(EarMasterScene::kEnd);
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
