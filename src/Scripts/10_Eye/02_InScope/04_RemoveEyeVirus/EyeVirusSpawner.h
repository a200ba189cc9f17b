#pragma once

#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirus.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus {

class EyeLaserPointer;

// What a new germ is given.
struct EVirusInfo {
    int index = 0;
    Asset<RigData> asset;
    std::string colorKind;
};

// Five germs come up on the eye and wander between eleven points; each one caught fills the gauge and is replaced,
// until the gauge is full.
class EyeVirusSpawner : public Component {
public:
    static void Describe(Fields<EyeVirusSpawner>& fields);
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(CStart()); }

    Ref<EyeVirus> SpawnVirus(int index);
    Vec2 GetRemainMovePos(int& moveIndex);
    void ChangeCanSpawnArray(int prevIndex, int currIndex);
    // A germ has been caught at this point.
    void UpdateCanSpawnArray(int index, Ref<EyeVirus> virus);

    Ref<Gauge> virusGauge;
    Ref<EyeLaserPointer> laserPointer;
    std::vector<Ref<GameObject>> spawnPoints;
    Prefab virusPref;
    Asset<Atlas> cureAtlas;
    std::vector<Asset<RigData>> virusAssets;
    std::vector<std::string> colorKinds{"blue", "green", "pink", "purple", "red"};
    std::vector<bool> canSpawnPoints;
    std::vector<int> firstSpawnPointIndex{0, 2, 7, 8, 9};
    std::vector<Ref<EyeVirus>> spawnVirusList;

    static constexpr int kPoints = 11;
    // From this many caught on, none is replaced.
    static constexpr int kReplacedKills = 11;

private:
    Routine CStart();
    Routine CSpawnVirus();
    void GaugeFull(int report);

    int _grown = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_04_RemoveEyeVirus
