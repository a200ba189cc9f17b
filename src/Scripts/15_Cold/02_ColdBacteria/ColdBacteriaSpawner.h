#pragma once

#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteria.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria {

// Keeps four germs in the air over the throat, each at a free place, until the gauge is full.
class ColdBacteriaSpawner : public Component {
public:
    static constexpr int kInAir = 4;

    static void Describe(Fields<ColdBacteriaSpawner>& fields);
    void OnCreate() override;

    void InitBacteria() { StartRoutine(CInitBacteria()); }
    Routine CInitBacteria();
    void SpawnBacteria(Ref<GameObject> spawnPoint, int index);
    // The germ has been tapped or has fallen back: another takes a free place, unless the gauge is full.
    void UpdateBacteria(Ref<ColdBacteria> bacteria);
    void AddGauge();
    void EndBacteria();
    const std::vector<Ref<ColdBacteria>>& Alive() const { return _bacteriaList; }

    Prefab bacteriaPref;
    Ref<Gauge> bacteriaGauge;
    Asset<Atlas> cureAtlas;
    // In the order of the colours below.
    std::vector<Asset<RigData>> bacteriaAssets;
    std::vector<Ref<GameObject>> spawnPoints;

private:
    static constexpr std::array<const char*, 5> _colorKinds{"blue", "green", "pink", "purple", "red"};

    int DrawFreePoint() const;

    std::vector<Ref<ColdBacteria>> _bacteriaList;
    std::vector<bool> _canSpawnPoints;
};

// Places in the germ activity's particle list, after the five splashes.
enum ColdBacteriaParticle { kAllGone = 5, kGaugeFill = 6 };

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_02_ColdBacteria
