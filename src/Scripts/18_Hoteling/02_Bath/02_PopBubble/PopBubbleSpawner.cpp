/*
 * Spawns bubbles at this object on a timed loop and lists the ones it made. Init has to hand over
 * the controller, prefab and atlas before ActiveSpawner(true) starts the loop, because each new
 * bubble is set up from them. RemovePopBubble takes a bubble off the list that speed changes walk
 * through.
 */
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubbleSpawner.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

REGISTER_COMPONENT(PopBubbleSpawner);

void PopBubbleSpawner::Describe(Fields<PopBubbleSpawner>& fields) {
    OPTIONAL_FIELDS(initSpawnDelay, spawnTerm, randomAddTerm, bubbleSortOrder);
}

void PopBubbleSpawner::Init(Ref<BubbleSpawnerController> controller, const Prefab& popBubblePref,
                            const Asset<Atlas>& bathAtlas) {
    _controller = controller;
    _popBubblePref = popBubblePref;
    _bathAtlas = bathAtlas;
}

void PopBubbleSpawner::ActiveSpawner(bool active) {
    // Stopping first means that a second call with true restarts the loop, initial delay included,
    // instead of running two loops side by side.
    _spawnCor.Stop();
    if (active) _spawnCor = StartRoutine(CSpawn());
}

Routine PopBubbleSpawner::CSpawn() {
    co_await Seconds(initSpawnDelay);
    while (true) {
        SpawnPopBubble(this);
        // With spawnTerm 1 and randomAddTerm 0.5 the next bubble comes 1 to 1.5 seconds later.
        // Both are read again each round, so a new term counts from the next wait.
        co_await Seconds(spawnTerm + Random::Float(0, randomAddTerm));
    }
}

Ref<PopBubble> PopBubbleSpawner::SpawnPopBubble(ObjectRef spawnPoint) {
    GameObject& made = _popBubblePref.Instantiate(spawnPoint);
    made.SetLocalPosition({});
    const int color = Random::Int(0, kColors);
    const Ref<PopBubble> bubble = made.GetComponent<PopBubble>();
    bubble->InitPopBubble(_controller, _bathAtlas,
                          {.bubbleSrName = fmt::format(_bubbleSrNameBase, color),
                           .popSrName = fmt::format(_popSrNameBase, color),
                           .sortOrder = bubbleSortOrder,
                           .speed = _bubbleSpeed});
    _popBubbles.push_back(bubble);
    return bubble;
}

void PopBubbleSpawner::RemovePopBubble(Ref<PopBubble> popBubble) { std::erase(_popBubbles, popBubble); }

void PopBubbleSpawner::RefreshPopBubbleMoveSpeed(float value) {
    for (const Ref<PopBubble>& bubble : _popBubbles) bubble->RefreshSpeed(value);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
