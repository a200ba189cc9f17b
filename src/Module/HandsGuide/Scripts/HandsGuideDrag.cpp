/*
 * Plays the drag hint: the hand fades in, presses, travels to endSpot and fades out, in an endless
 * loop or once. Both ways go through Cycle, whose tween feeds a time to one function that places
 * the handle and moves _stage forward.
 */
#include "Module/HandsGuide/Scripts/HandsGuideDrag.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideDrag);

void HandsGuideDrag::Describe(Fields<HandsGuideDrag>& fields) {
    fields.Base<HandsGuideDragBase>().Optional("fadeOutDuration", &HandsGuideDrag::fadeOutDuration);
}

Routine HandsGuideDrag::CPlayAuto() {
    co_await Seconds(startDelay);
    Cycle(loopInterval, true).SetEase(animationCurve).SetLoops(kEndless).SetId(tweenId);
}

void HandsGuideDrag::PlayOnce() { Cycle(0, false).SetEase(Ease::Linear); }

// The cycle's clock is itself a tween, so that a curve can shape the whole of it.
Tween HandsGuideDrag::Cycle(float pause, bool withClip) {
    constexpr float kFadeInSeconds = 1;
    const float moveStart = spriteChangeDelay + moveStartDelay;
    // With the defaults 0.3, 0.3 and 1, the press comes at 0.3, the move starts at 0.6 and the
    // hand arrives at 1.6.
    const float arrival = moveStart + moveDuration;
    // The start is read once, when Cycle is called, so the handle must already stand at startSpot,
    // where Play puts it.
    const auto show = [=, this, from = handle->Position(), to = endSpot->Position()](float time) {
        handle->SetPosition(Lerp(from, to, Eased(kDefaultEase, Clamp01((time - moveStart) / moveDuration))));
        if (_stage == Stage::Ready) {
            _stage = Stage::Reaching;
            Tweens::Fade(Hand(), 1, kFadeInSeconds);
            Hand()->sprite = basicSpr;
        }
        // The stages are tested in order without else, so one late frame can pass through several
        // and still run the effects of each once.
        if (_stage == Stage::Reaching && time >= spriteChangeDelay) {
            _stage = Stage::Pressing;
            if (withClip) _audioSource->Play();
            Hand()->sprite = holdSpr;
            _trail.On();
        }
        if (_stage == Stage::Pressing && time >= arrival) {
            _stage = Stage::Arrived;
            _trail.Off();
            Tweens::Fade(Hand(), 0, fadeOutDuration);
        }
    };
    _stage = Stage::Ready;
    return Tweens::Float(this, 0, arrival + pause, arrival + pause, show).OnLoop(this, [this] {
        _stage = Stage::Ready;
    });
}

}  // namespace Brelo::Module::HandsGuide::Scripts
