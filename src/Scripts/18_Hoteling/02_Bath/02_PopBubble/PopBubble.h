/*
 * Declares the bubble and the data its spawner's side passes in. InitPopBubble must run before a
 * press, since it stores the controller that counts the pop.
 */
#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

// Names are enough here, as both types are held only through Ref; the source file includes them in
// full.
class BubbleSpawnerController;
class PopBubbleSpawner;

// A rainbow bubble that rises, swaying, from the bottom of the screen; a tap pops it.
class PopBubble : public Component {
public:
    struct SPopBubbleData {
        std::string bubbleSrName;
        std::string popSrName;
        int sortOrder = 0;
        // In units a second, as the rise is driven by speed and not by time.
        float speed = 0;
    };

    static void Describe(Fields<PopBubble>& fields);
    void OnCreate() override;
    void OnDestroy() override;

    void InitPopBubble(Ref<BubbleSpawnerController> controller, const Asset<Atlas>& atlas,
                       const SPopBubbleData& bubbleData);
    void RefreshSpeed(float value);
    void OnPress(UserInput& input);

    bool IsPopped() const { return _popped; }

    Ref<SpriteRenderer> bubbleSr;
    Ref<SpriteRenderer> popSr;

private:
    Tween Rise(float speed);

    Ref<BubbleSpawnerController> _controller;
    Ref<PopBubbleSpawner> _parentSpawner;
    Ref<BoxCollider> _bubbleCol;
    Ref<UserInput> _bubbleInput;
    // Replaced whenever the speed changes.
    Tween _upTween;
    Tween _swaySeq;
    // One of these is picked as the bubble's scale.
    std::array<float, 3> _bubbleSizes{0.7f, 0.8f, 1.0f};
    float _topY = 0;
    // Set by the first press and never cleared.
    bool _popped = false;
};

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
