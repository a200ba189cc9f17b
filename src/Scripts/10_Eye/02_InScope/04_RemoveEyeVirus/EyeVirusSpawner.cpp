/*
 * Keeps five germs on the eye and counts the catches. CStart brings up the first wave, lets it
 * loose and then raises the gauge and the laser ring. A caught germ reports to
 * UpdateCanSpawnArray, which fills the gauge, frees the germ's point and may start a replacement.
 * The table canSpawnPoints, true for a free point, is shared by spawning and wandering, so no two
 * germs are given the same point. A full gauge ends the hunt through GaugeFull.
 */
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirusSpawner.h"

#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaserPointer.h"
#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

REGISTER_COMPONENT(EyeVirusSpawner);

void EyeVirusSpawner::Describe(Fields<EyeVirusSpawner>& fields) {
    REQUIRED_FIELDS(virusGauge, laserPointer, spawnPoints, virusPref, cureAtlas, virusAssets);
    OPTIONAL_FIELDS(colorKinds);
}

void EyeVirusSpawner::OnCreate() {
    if (spawnPoints.size() != kPoints) throw std::invalid_argument("the germs wander between eleven points");
    // One random number later picks both the rig and the colour, so the two lists must be equally
    // long and in the same order.
    if (virusAssets.size() != colorKinds.size()) throw std::invalid_argument("each germ colour needs its rig");
    canSpawnPoints.assign(kPoints, true);
}

Routine EyeVirusSpawner::CStart() {
    for (const int point : firstSpawnPointIndex) {
        spawnVirusList.push_back(SpawnVirus(point));
        canSpawnPoints.at(point) = false;
    }
    PlaySound("eye_6_virus_appear");
    // A copy, because the loop pauses between germs and spawnVirusList may change in a pause,
    // which would spoil a walk over the list itself.
    const std::vector<Ref<EyeVirus>> firstWave = spawnVirusList;
    for (const Ref<EyeVirus>& virus : firstWave) {
        if (virus) virus->ScaleEvent({this, [this] { ++_grown; }});
        co_await Seconds(0.1f);
    }
    // Each germ adds one to _grown when it has its full size, so the wandering waits for the
    // fifth.
    co_await Until([this] { return _grown >= std::ssize(firstSpawnPointIndex); });
    co_await Seconds(0.5f);
    PlaySound("eye_6_virus_laugh");
    PlaySound("narr_vet_55_eye");
    for (const Ref<EyeVirus>& virus : spawnVirusList)
        if (virus) virus->MoveStart();
    virusGauge->GaugeIn();
    laserPointer->InitLaserPointer();
}

Ref<EyeVirus> EyeVirusSpawner::SpawnVirus(int index) {
    canSpawnPoints.at(index) = false;
    const int kind = Random::Int(0, static_cast<int>(virusAssets.size()));
    const Ref<GameObject> point = spawnPoints.at(index);
    const Ref<EyeVirus> virus = virusPref.Instantiate(point->Position(), point).GetComponent<EyeVirus>();
    virus->InitVirus(this, {.index = index, .asset = virusAssets[kind], .colorKind = colorKinds.at(kind)}, cureAtlas);
    return virus;
}

Vec2 EyeVirusSpawner::GetRemainMovePos(int& moveIndex) {
    // At most five points are held, so a free one soon comes up.
    do {
        // The asking germ's own point is still marked as taken, so it cannot draw the place it is
        // at.
        moveIndex = Random::Int(0, kPoints);
    } while (!canSpawnPoints[moveIndex]);
    return spawnPoints[moveIndex]->Position();
}

void EyeVirusSpawner::ChangeCanSpawnArray(int prevIndex, int currIndex) {
    if (prevIndex >= 0) canSpawnPoints.at(prevIndex) = true;
    canSpawnPoints.at(currIndex) = false;
}

void EyeVirusSpawner::UpdateCanSpawnArray(int index, Ref<EyeVirus> virus) {
    // Once the gauge is full, a further catch neither fills it nor brings a new germ.
    if (virusGauge->GaugePercent() >= 1) return;
    SpawnParticle(InScopeParticle::kGaugeFill, virusGauge->barIcon->Position(), virusGauge->barIcon);
    virusGauge->FillGauge(1, {this, &EyeVirusSpawner::GaugeFull});
    if (index >= 0) canSpawnPoints.at(index) = true;
    std::erase(spawnVirusList, virus);
    // The freed point is already open to the newcomer. A gaugeCount of 10 still brings one, 11
    // does not.
    if (virusGauge->gaugeCount < kReplacedKills) StartRoutine(CSpawnVirus());
}

void EyeVirusSpawner::GaugeFull(int report) {
    if (report != Gauge::kFull) return;
    StopSound("eye_6_virus_laugh");
    laserPointer->EndVirus();
    virusGauge->GaugeOut();
}

Routine EyeVirusSpawner::CSpawnVirus() {
    while (true) {
        // One try a frame: with four points held, a try succeeds seven times in eleven. Nothing
        // pauses between the test and SpawnVirus marking the point, so two replacements cannot
        // take the same one.
        const int point = Random::Int(0, kPoints);
        if (canSpawnPoints[point]) {
            const Ref<EyeVirus> virus = SpawnVirus(point);
            spawnVirusList.push_back(virus);
            virus->ScaleEvent({virus, [virus] { virus->MoveStart(); }});
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
