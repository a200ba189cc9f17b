/*
 * Sums both counts because TweenPlayer holds values and sequences in one vector.
 */
#include "Engine/Tween/Capacity.h"

#include "Engine/Tween/Timeline.h"

namespace Engine {

void Tweens::Reserve(Capacity capacity) { World::Get<TweenPlayer>().Reserve(capacity.values + capacity.sequences); }

}  // namespace Engine
