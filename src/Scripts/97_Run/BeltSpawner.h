#pragma once

#include "Scripts/97_Run/ConveyorFootSpawner.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {

// The belt under the footprints: a row of segments, of which the last keeps returning to the front.
class BeltSpawner : public Component {
public:
    static void Describe(Fields<BeltSpawner>& fields);
    void OnCreate() override { InitSpawnBelt(); }
    void OnUpdate() override;

    void InitSpawnBelt();

    Prefab beltPref;
    Ref<ConveyorFootSpawner> footSpawner;

private:
    static constexpr float _interval = 2;
    static constexpr int _initSpawnCnt = 10;

    // From left to right.
    std::vector<Ref<GameObject>> _beltList;
};

}  // namespace Pomuru_Vetaria::Scripts::_97_Run
