/*
 * Holds the settings of the pressing hints and the two steps that open and close a round.
 */
#include "Module/HandsGuide/Scripts/HandsGuidePressBase.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::HandsGuide::Scripts {

void HandsGuidePressBase::Describe(Fields<HandsGuidePressBase>& fields) {
    using Self = HandsGuidePressBase;
    fields.Base<SoundingHandsGuide>().Required("basicSpr", &Self::basicSpr).Required("holdSpr", &Self::holdSpr);
    fields.Optional("afterDelay", &Self::afterDelay).Optional("fadeInDuration", &Self::fadeInDuration);
}

void HandsGuidePressBase::ShowOpenHand() const {
    Hand()->SetAlpha(1);
    Hand()->sprite = basicSpr;
}

void HandsGuidePressBase::FadeAway(Ref<SpriteRenderer> renderer) const {
    // Despite its name, fadeInDuration is the length of this fade to alpha 0, which ShowOpenHand
    // later undoes for the hand.
    Tweens::Fade(renderer, 0, fadeInDuration).SetEase(animationCurve);
}

}  // namespace Brelo::Module::HandsGuide::Scripts
