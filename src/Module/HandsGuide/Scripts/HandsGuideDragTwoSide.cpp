/*
 * Plays the rubbing hint, which moves the handle between startSpot and endSpot. The automatic form
 * is a coroutine that alternates the direction without end, while the single form is a sequence
 * built in advance.
 */
#include "Module/HandsGuide/Scripts/HandsGuideDragTwoSide.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideDragTwoSide);

Routine HandsGuideDragTwoSide::CPlayAuto() {
    co_await Seconds(startDelay);
    Hand()->sprite = basicSpr;
    co_await Seconds(spriteChangeDelay);
    Hand()->sprite = holdSpr;
    co_await Seconds(moveStartDelay);
    for (bool toEnd = true;; toEnd = !toEnd) {
        _trail.On();
        if (toEnd) _audioSource->Play();
        Tweens::Move(handle, (toEnd ? endSpot : startSpot)->Position(), moveDuration);
        // This wait matches the length of the move above, so the trail goes off on arrival and the
        // next leg does not overlap this one.
        co_await Seconds(moveDuration);
        _trail.Off();
        co_await Seconds(loopInterval);
    }
}

void HandsGuideDragTwoSide::PlayOnce() {
    const auto thereAndBack = [this](Ref<GameObject> spot) {
        // Two yoyo loops are one way out and one way back, so a moveDuration of 1 gives 2 seconds.
        return Tweens::Move(handle, spot->Position(), moveDuration).SetLoops(2, LoopType::Yoyo);
    };
    _trail.On();
    Sequence(this)
        .AppendInterval(startDelay)
        .AppendCallback(this, [this] { Hand()->sprite = basicSpr; })
        .AppendInterval(spriteChangeDelay)
        .AppendCallback(this, [this] { Hand()->sprite = holdSpr; })
        .AppendInterval(moveStartDelay)
        .Append(thereAndBack(endSpot))
        .AppendInterval(moveDuration)
        .Append(thereAndBack(startSpot));
}

}  // namespace Brelo::Module::HandsGuide::Scripts
