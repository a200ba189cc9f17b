#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

class JumpingFlea;

// The fur in the close-up, with six places for fleas. A new flea follows each that is sprayed away.
class CatchFlea : public Component {
public:
    static void Describe(Fields<CatchFlea>& fields);
    void OnLoaded() override;

    void InitCatchFlea(const Asset<Atlas>& skinAtlas);
    // Unless all are to be large, large and small ones take turns.
    void SpawnFlea(int spawnNum, bool allL);
    void UpdateJumpingFleaList(JumpingFlea& dying);
    // Draws one of the free places and marks it taken.
    int TakeFreePlace();

    std::array<bool, 6> emptyTargetArr{true, true, true, true, true, true};
    std::vector<Ref<GameObject>> fleaSpawnPos;
    std::vector<Ref<SpriteRenderer>> furs;
    Prefab fleaPref;

    // No gauge may ask for more than this.
    static constexpr int kMostFleas = 15;

private:
    std::vector<Ref<JumpingFlea>> _jumpingFleas;
    int _spawnCount = 0;
    bool _sizeL = true;
};

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
