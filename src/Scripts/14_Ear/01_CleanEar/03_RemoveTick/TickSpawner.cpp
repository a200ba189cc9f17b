/*
 * Fills the ear with ticks from a routine while the narration and the buzzing play, then tells the
 * caller that all are in.
 */
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/TickSpawner.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

REGISTER_COMPONENT(TickSpawner);

void TickSpawner::Describe(Fields<TickSpawner>& fields) { REQUIRED_FIELDS(tickPref, spawnPoints); }

void TickSpawner::OnCreate() {
    // CTickSpawn indexes the list up to kTicks without a check, so a short list must fail here.
    if (spawnPoints.size() < kTicks) throw std::runtime_error("the ear needs a place for each of its eight ticks");
}

Routine TickSpawner::CTickSpawn(Action spawnEndCallback) {
    PlaySound("narr_vet_16_ear", {this, [this] { After(0.5f, [] { PlaySound("narr_vet_17_ear"); }); }});
    PlaySound("ear_3_bugs_appear", {this, [] { PlaySound("ear_3_bugs_idle"); }});
    for (int i = 0; i < kTicks; ++i) {
        const Ref<GameObject>& point = spawnPoints[i];
        tickPref.Instantiate(point->Position(), point);
        // The pause follows the last tick too, so the callback comes about 0.8 seconds after the
        // start.
        co_await Seconds(0.1f);
    }
    if (spawnEndCallback) spawnEndCallback();
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
