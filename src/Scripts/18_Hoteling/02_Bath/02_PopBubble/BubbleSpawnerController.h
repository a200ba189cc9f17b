#pragma once

#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubbleSpawner.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

// The bubble game: bubbles rise from the spawners while the child pops them and fills the gauge. After ten pops they
// come faster.
class BubbleSpawnerController : public Component {
public:
    static constexpr int kSpeedUpPops = 10;
    static constexpr float kFastTerm = 0.5f, kFastSpeed = 3.5f;

    static void Describe(Fields<BubbleSpawnerController>& fields);

    void InitSpawners();
    void CountPopBubble();

    int PopCount() const { return _popCount; }

    std::vector<Ref<PopBubbleSpawner>> popBubbleSpawners;
    Prefab popBubblePref;
    Asset<Atlas> bathAtlas;
    Ref<Gauge> bubbleGauge;

private:
    int _popCount = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
