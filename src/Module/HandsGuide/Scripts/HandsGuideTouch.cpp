/*
 * Plays the tap hint: open hand, short press with a point effect, open hand again, then a fade.
 * The automatic form repeats these steps in a coroutine and the single form queues them in a
 * sequence, both sharing Press and Vanish.
 */
#include "Module/HandsGuide/Scripts/HandsGuideTouch.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideTouch);

void HandsGuideTouch::Describe(Fields<HandsGuideTouch>& fields) {
    fields.Base<HandsGuidePressBase>().Required("pointEffectSRr", &HandsGuideTouch::pointEffectSRr);
    fields.Optional("spriteChangeDelay", &HandsGuideTouch::spriteChangeDelay);
}

void HandsGuideTouch::StartHandGuide() {
    HandsGuide::StartHandGuide();
    Play();
}

void HandsGuideTouch::StopHandGuide() {
    HandsGuide::StopHandGuide();
    Stop();
}

void HandsGuideTouch::Play() {
    // A run stopped midway may have left the effect showing, so it is hidden before the new one
    // begins.
    pointEffectSRr->SetActive(false);
    SoundingHandsGuide::Play();
}

Routine HandsGuideTouch::CPlayAuto() {
    co_await Seconds(startDelay);
    // The start delay stands outside the loop and is waited once. With the defaults a round
    // presses at 0.3, opens at 0.45, starts fading at 0.75 and is gone at 1.05, after which
    // loopInterval passes.
    while (true) {
        ShowOpenHand();
        co_await Seconds(spriteChangeDelay);
        _audioSource->Play();
        Press();
        co_await Seconds(spriteChangeDelay / 2);
        Hand()->sprite = basicSpr;
        co_await Seconds(afterDelay);
        Vanish();
        co_await Seconds(fadeInDuration + loopInterval);
    }
}

void HandsGuideTouch::PlayOnce() {
    Sequence(this)
        .AppendInterval(startDelay)
        .AppendCallback(this, [this] { ShowOpenHand(); })
        .AppendInterval(spriteChangeDelay)
        .AppendCallback(this, &HandsGuideTouch::Press)
        .AppendInterval(spriteChangeDelay / 2)
        .AppendCallback(this, [this] { Hand()->sprite = basicSpr; })
        .AppendInterval(afterDelay)
        .AppendCallback(this, &HandsGuideTouch::Vanish);
}

void HandsGuideTouch::Press() {
    Hand()->sprite = holdSpr;
    // Vanish leaves the effect active at alpha 0, so the alpha has to be restored as well.
    pointEffectSRr->SetAlpha(1);
    pointEffectSRr->SetActive(true);
}

void HandsGuideTouch::Vanish() {
    FadeAway(Hand());
    FadeAway(pointEffectSRr);
}

}  // namespace Brelo::Module::HandsGuide::Scripts
