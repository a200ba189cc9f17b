#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

// Puts the eight ticks into the ear, one every tenth of a second.
class TickSpawner : public Component {
public:
    static constexpr int kTicks = 8;

    static void Describe(Fields<TickSpawner>& fields);
    void OnCreate() override;

    Routine CTickSpawn(Action spawnEndCallback);
    void InitTickSpawn(Action spawnEndCallback) { StartRoutine(CTickSpawn(std::move(spawnEndCallback))); }

    Prefab tickPref;
    std::vector<Ref<GameObject>> spawnPoints;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
