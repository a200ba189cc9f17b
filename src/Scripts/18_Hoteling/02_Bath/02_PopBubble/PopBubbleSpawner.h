/*
 * Declares a component that spawns bubbles on a timer, keeps a list of them, and holds the speed
 * that new ones start with.
 */
#pragma once

#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubble.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

// One place below the screen from which bubbles rise, one after another.
class PopBubbleSpawner : public Component {
public:
    static void Describe(Fields<PopBubbleSpawner>& fields);

    void Init(Ref<BubbleSpawnerController> controller, const Prefab& popBubblePref, const Asset<Atlas>& bathAtlas);
    void ActiveSpawner(bool active);
    Ref<PopBubble> SpawnPopBubble(ObjectRef spawnPoint);
    void RemovePopBubble(Ref<PopBubble> popBubble);
    // Changes the bubbles already in the list and leaves _bubbleSpeed alone, so later bubbles
    // follow only if SetBubbleSpeed is called too.
    void RefreshPopBubbleMoveSpeed(float value);
    void SetBubbleSpeed(float value) { _bubbleSpeed = value; }
    void SetSpawnTerm(float value) { spawnTerm = value; }

    const std::vector<Ref<PopBubble>>& Bubbles() const { return _popBubbles; }
    float BubbleSpeed() const { return _bubbleSpeed; }

    float initSpawnDelay = 0;
    float spawnTerm = 1;
    // Upper end of the random wait added to spawnTerm; 0 keeps the rhythm even.
    float randomAddTerm = 0;
    int bubbleSortOrder = 0;

private:
    // One colour index fills {0} in both names, so a bubble and its burst match.
    static constexpr auto _bubbleSrNameBase = "bath_e_bubble_rainbow_{0}",
                          _popSrNameBase = "bath_e_bubble_rainbow_pop_{0}";
    static constexpr int kColors = 6;

    Routine CSpawn();

    Prefab _popBubblePref;
    Asset<Atlas> _bathAtlas;
    // The running loop, kept so that ActiveSpawner can stop it.
    RoutineHandle _spawnCor;
    Ref<BubbleSpawnerController> _controller;
    std::vector<Ref<PopBubble>> _popBubbles;
    float _bubbleSpeed = 2.5f;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
