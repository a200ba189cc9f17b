#pragma once

#include "Module/HandsGuide/Scripts/HandsGuide.h"

namespace Brelo::Module::HandsGuide::Scripts {

// What the two hints that press on one spot share.
class HandsGuidePressBase : public SoundingHandsGuide {
public:
    static void Describe(Fields<HandsGuidePressBase>& fields);

    float afterDelay = 0.3f;
    float fadeInDuration = 0.3f;
    Asset<Sprite> basicSpr;
    Asset<Sprite> holdSpr;

protected:
    void ShowOpenHand() const;
    void FadeAway(Ref<SpriteRenderer> renderer) const;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
