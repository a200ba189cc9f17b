#pragma once

#include "Scripts/09_Teeth/05_Virus/Virus.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

// Keeps six germs about in the gums, at twelve places: each one that is zapped or hides is replaced at a free place,
// until the step ends.
class VirusSpawner : public Component {
public:
    static void Describe(Fields<VirusSpawner>& fields);
    void OnCreate() override;

    void StartVirusSpawn();
    Ref<Virus> SpawnVirus(int index, bool firstSpawn);
    // Frees the place and starts a replacement.
    void UpdateCanSpawnArray(int index, Ref<Virus> virus);
    void EndVirus();

    const std::vector<Ref<Virus>>& SpawnVirusList() const { return spawnVirusList; }

    Prefab virusPref;
    Ref<SpriteMask> virusMask;
    Asset<Atlas> cureAtlas;
    std::vector<Asset<RigData>> virusAssets;
    std::vector<Ref<GameObject>> startPoints;
    std::vector<Ref<GameObject>> targetPoints;
    std::vector<std::string> colorKinds{"blue", "green", "pink", "purple", "red"};
    std::vector<bool> canSpawnPoints;
    std::vector<Ref<Virus>> spawnVirusList;

    static constexpr int kPlaces = 12;
    // Germs at the first places hang from the upper jaw.
    static constexpr int kUpperPlaces = 6;
    static constexpr std::array<int, 6> kFirstSpawnPointIndex{1, 3, 5, 7, 8, 10};

private:
    Routine CStartVirusSpawn();
    Routine CSpawnVirus();

    int _grown = 0;
    bool _ended = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
