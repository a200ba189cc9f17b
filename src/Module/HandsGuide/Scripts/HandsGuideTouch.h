/*
 * Declares the tap hint, which starts and stops its playing together with the guide itself.
 */
#pragma once

#include "Module/HandsGuide/Scripts/HandsGuidePressBase.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Tap here.
class HandsGuideTouch : public HandsGuidePressBase {
public:
    static void Describe(Fields<HandsGuideTouch>& fields);
    void StartHandGuide() override;
    void StopHandGuide() override;

    // Used twice: in full before the press, and halved as the time the hand stays pressed.
    float spriteChangeDelay = 0.3f;
    Ref<SpriteRenderer> pointEffectSRr;

private:
    void Play() override;
    Routine CPlayAuto() override;
    void PlayOnce() override;
    void Press();
    void Vanish();
};

}  // namespace Brelo::Module::HandsGuide::Scripts
