/*
 * Moves the object towards goalPoint by a small step per drag event, and finishes once it is near
 * enough.
 */
#include "Scripts/Common/DelayStraightMove.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::Common {

REGISTER_COMPONENT(DelayStraightMove);

void DelayStraightMove::Describe(Fields<DelayStraightMove>& fields) {
    using Self = DelayStraightMove;
    fields.Required("goalPoint", &Self::goalPoint).Optional("onReach", &Self::onReach);
    fields.Optional("completeRemainDistance", &Self::completeRemainDistance)
        .Optional("dragDelayRatio", &Self::dragDelayRatio);
}

void DelayStraightMove::SetDistance(Vec2 start, Vec2 end) {
    if (!IsEnabled()) return;
    // Arrival is tested before the move, so a step that comes within range is noticed on the next
    // call.
    if (distance(Position(), goalPoint->Position()) < completeRemainDistance) {
        Log::Debug("{} is pulled home from {} away", Object().name, _initDistance);
        remainPer = 0;
        onReach();
        return SetEnabled(false);
    }
    const Vec2 toGoal = Normalized(goalPoint->Position() - Position());
    const float pull = dot(Normalized(end - start), toGoal);
    // The pull is the cosine between drag and way home: at 60 degrees it is 0.5 and the default
    // step 0.0125, while a sideways or backward drag moves nothing.
    if (pull <= 0) return;
    SetPosition(Position() + toGoal * dragDelayRatio * pull);
    if (_initDistance != 0) remainPer = Height() / _initDistance;
}

}  // namespace Pomuru_Vetaria::Scripts::Common
