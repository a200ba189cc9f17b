/*
 * Plays the press-and-hold hint: the hand closes, three marks light up in turn, and the automatic
 * form then fades everything out and starts over. Marks are switched on by activity and faded by
 * alpha, so both have to be reset between rounds.
 */
#include "Module/HandsGuide/Scripts/HandsGuideHold.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

REGISTER_COMPONENT(HandsGuideHold);

void HandsGuideHold::Describe(Fields<HandsGuideHold>& fields) {
    fields.Base<HandsGuidePressBase>().Required("pointEffectSRrs", &HandsGuideHold::pointEffectSRrs);
    fields.Optional("pointSpriteChangeInterval", &HandsGuideHold::pointSpriteChangeInterval);
}

void HandsGuideHold::OnLoaded() {
    // The loops index the first kMarks entries unchecked, so a shorter list is refused here. Extra
    // entries are accepted but not lit.
    if (pointEffectSRrs.size() < kMarks) throw std::runtime_error("needs three point effects");
}

Routine HandsGuideHold::CPlayAuto() {
    while (true) {
        ShowOpenHand();
        HideMarks();
        co_await Seconds(startDelay);
        Press();
        for (size_t i = 0; i < kMarks; ++i) {
            co_await Seconds(pointSpriteChangeInterval);
            pointEffectSRrs[i]->SetActive(true);
        }
        co_await Seconds(afterDelay);
        FadeAway(Hand());
        for (size_t i = 0; i < kMarks; ++i) FadeAway(pointEffectSRrs[i]);
        // Waiting out the fade first keeps it from still running when ShowOpenHand sets the alpha
        // back to 1.
        co_await Seconds(fadeInDuration + loopInterval);
    }
}

void HandsGuideHold::PlayOnce() {
    const Tween once = Sequence(this).AppendInterval(startDelay).AppendCallback(this, [this] {
        ShowOpenHand();
        HideMarks();
        Press();
    });
    for (size_t i = 0; i < kMarks; ++i) {
        // The index is captured by value because the callback runs long after the loop has ended.
        once.AppendInterval(pointSpriteChangeInterval).AppendCallback(this, [this, i] {
            pointEffectSRrs[i]->SetActive(true);
        });
    }
}

void HandsGuideHold::HideMarks() {
    for (const Ref<SpriteRenderer>& mark : pointEffectSRrs) mark->SetActive(false);
}

void HandsGuideHold::Press() {
    constexpr float kMarkAlpha = 0.7f;
    _audioSource->Play();
    Hand()->sprite = holdSpr;
    // The last round's fade left the marks at alpha 0, so without this they would be activated but
    // unseen.
    for (const Ref<SpriteRenderer>& mark : pointEffectSRrs) mark->SetAlpha(kMarkAlpha);
}

}  // namespace Brelo::Module::HandsGuide::Scripts
