/*
 * Fills the gums with a first wave of six germs and then replaces those that hide or are killed.
 * CStartVirusSpawn grows the wave one after another and releases it together. From then on a germ
 * reports back through UpdateCanSpawnArray, which starts one CSpawnVirus for it. The flag _ended,
 * set by EndVirus, stops both the reports and the replacements still waiting for a place.
 */
#include "Scripts/09_Teeth/05_Virus/VirusSpawner.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

REGISTER_COMPONENT(VirusSpawner);

void VirusSpawner::Describe(Fields<VirusSpawner>& fields) {
    REQUIRED_FIELDS(virusPref, virusMask, cureAtlas, virusAssets, startPoints, targetPoints);
    OPTIONAL_FIELDS(colorKinds);
}

void VirusSpawner::OnCreate() {
    canSpawnPoints.assign(kPlaces, true);
    if (startPoints.size() != kPlaces || targetPoints.size() != kPlaces)
        throw std::invalid_argument("the gums have twelve places for germs, out and hidden");
    if (virusAssets.size() != colorKinds.size()) throw std::invalid_argument("each germ colour needs its rig");
}

void VirusSpawner::StartVirusSpawn() {
    virusMask->SetEnabled(true);
    StartRoutine(CStartVirusSpawn());
}

Routine VirusSpawner::CStartVirusSpawn() {
    for (const int place : kFirstSpawnPointIndex) spawnVirusList.push_back(SpawnVirus(place, true));
    PlaySound("tooth_7_virus_appear");
    _grown = 0;
    // The loop below suspends between germs, so it walks a copy that changes to spawnVirusList
    // cannot invalidate.
    const std::vector<Ref<Virus>> firstWave = spawnVirusList;
    for (const Ref<Virus>& virus : firstWave) {
        if (virus) virus->ScaleEvent({this, [this] { ++_grown; }});
        co_await Seconds(0.1f);
    }
    co_await Until([this] { return _grown >= static_cast<int>(kFirstSpawnPointIndex.size()); });
    co_await Seconds(0.5f);
    for (const Ref<Virus>& virus : spawnVirusList)
        if (virus) virus->MoveStart();
    co_await Seconds(1.5f);
    // EndVirus may have run during the wait, and a loop started now would have nobody left to stop
    // it.
    if (_ended) co_return;
    PlaySound("tooth_7_virus_hide_01");
    PlaySound("tooth_7_virus");
}

Ref<Virus> VirusSpawner::SpawnVirus(int index, bool firstSpawn) {
    canSpawnPoints.at(index) = false;
    const int kind = Random::Int(0, static_cast<int>(virusAssets.size()));
    // First-wave germs are made at their target and grow there, while later ones are made at the
    // start point and move out.
    const Ref<GameObject> parent = firstSpawn ? targetPoints.at(index) : startPoints.at(index);
    GameObject& made = virusPref.Instantiate(parent->Position(), parent);
    const Ref<Virus> virus = made.GetComponent<Virus>();
    virus->InitVirus(this,
                     {.index = index,
                      .asset = virusAssets[kind],
                      .startPoint = startPoints[index],
                      .targetPoint = targetPoints[index],
                      .colorKind = colorKinds.at(kind)},
                     cureAtlas, firstSpawn);
    return virus;
}

void VirusSpawner::UpdateCanSpawnArray(int index, Ref<Virus> virus) {
    if (_ended) return;
    canSpawnPoints.at(index) = true;
    std::erase(spawnVirusList, virus);
    StartRoutine(CSpawnVirus());
}

Routine VirusSpawner::CSpawnVirus() {
    while (!_ended) {
        const int place = Random::Int(0, kPlaces);
        // One random place is tried per frame. Nothing suspends between this test and SpawnVirus
        // marking the place as taken, so two waiting replacements cannot get the same one.
        if (canSpawnPoints[place]) {
            spawnVirusList.push_back(SpawnVirus(place, false));
            co_return;
        }
        co_await NextFrame();
    }
}

void VirusSpawner::EndVirus() {
    // The flag is set before the germs die, and a second call does nothing.
    if (std::exchange(_ended, true)) return;
    StopSound("tooth_7_virus");
    for (const Ref<Virus>& virus : std::vector(spawnVirusList))
        if (virus) virus->DieEvent(true);
    spawnVirusList.clear();
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
