#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria {

class EarBacteria;

// Places in the germ activity's particle list: 0 to 4 are the splashes of red, green, blue, pink and purple.
enum EarBacteriaParticle { kGaugeFill = 5, kAllGone = 6 };

// Keeps one germ hidden in each area of the ear. A germ that is tapped fills the gauge and another comes up elsewhere
// in its area, until seven have been counted.
class EarBacteriaSpawner : public Component {
public:
    struct SpawnArea {
        std::vector<Ref<GameObject>> arr;
    };
    struct EBacteriaInfo {
        Asset<RigData> skelAsset;
        Asset<Sprite> popSprite;
        int areaIndex = 0;
        int pointIndex = 0;
        std::string color;
    };

    static constexpr int kPoints = 3, kStopSpawnCount = 7;

    static void Describe(Fields<EarBacteriaSpawner>& fields);
    void OnCreate() override;

    void InitSpawn();
    // The practice germ, in the middle of the screen.
    void TutoSpawn();
    void SpawnBacteria(int index, const EBacteriaInfo& info);
    void UpdateBacteria(const EBacteriaInfo& info);
    Routine CEndEarBacteria();

    Ref<Gauge> bacteriaGauge;
    // The areas: the first three children of each are its places.
    std::vector<Ref<GameObject>> spawnPoints;
    Prefab bacteriaPref;
    std::vector<Asset<RigData>> bacterialAssets;
    std::vector<Asset<Sprite>> popSprites;

private:
    static constexpr std::array<const char*, 5> _colorKinds{"blue", "green", "pink", "purple", "red"};

    EBacteriaInfo Draw(int areaIndex, int pointIndex) const;
    void Spawn(ObjectRef parent, Vec2 position, const EBacteriaInfo& info);

    std::vector<SpawnArea> _areas;
    bool _ended = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_02_EarBacteria
