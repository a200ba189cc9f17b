#pragma once

#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// Something that is drawn towards its goal a little with each drag event, however long the drag: a plunger, a tick.
class DelayStraightMove : public Component {
public:
    static void Describe(Fields<DelayStraightMove>& fields);
    void OnEnable() override { SetInitDistance(); }

    void SetInitDistance() { _initDistance = Height(); }
    // One step of the drag. On arrival it raises onReach and disables itself.
    void SetDistance(Vec2 start, Vec2 end);

    Event<> onReach;
    Ref<GameObject> goalPoint;
    // 1 at the start, 0 on arrival.
    float remainPer = 1;
    float completeRemainDistance = 0.03f;
    float dragDelayRatio = 0.025f;

private:
    float Height() const { return Position().y - goalPoint->Position().y; }

    float _initDistance = 0;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
