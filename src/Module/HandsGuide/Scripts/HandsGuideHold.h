/*
 * Declares the press-and-hold hint and hides its marks on the first frame.
 */
#pragma once

#include "Module/HandsGuide/Scripts/HandsGuidePressBase.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Press and hold here: three marks appear one after another.
class HandsGuideHold : public HandsGuidePressBase {
public:
    static void Describe(Fields<HandsGuideHold>& fields);
    void OnLoaded() override;
    void OnFirstFrame() override { HideMarks(); }

    float pointSpriteChangeInterval = 0.1f;
    // Lit in list order, at 0.1, 0.2 and 0.3 seconds after the press with the default interval. At
    // least kMarks entries are required.
    std::vector<Ref<SpriteRenderer>> pointEffectSRrs;

private:
    static constexpr size_t kMarks = 3;

    Routine CPlayAuto() override;
    void PlayOnce() override;
    void HideMarks();
    void Press();
};

}  // namespace Brelo::Module::HandsGuide::Scripts
