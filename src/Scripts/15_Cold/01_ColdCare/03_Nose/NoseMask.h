#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

// The breathing mask, dropped on the outline on the patient's face. While the patient breathes in it and relaxes, the
// patient's own animation draws it, and this picture hides.
class NoseMask : public GrabObjectBase {
public:
    static void Describe(Fields<NoseMask>& fields);
    void OnFirstFrame() override { RefreshGrabInput(maskSr); }
    void OnPress() override;
    void OnRelease() override;

    Ref<SpriteRenderer> maskSr;
    Ref<SpriteRenderer> guideLineSr;

    // How much higher than its holder it sits in the hand, when it goes back there.
    static constexpr float kReturnHeight = 0.83f;

private:
    void PutOn(Ref<GameObject> outline);

    Tween _guideLineSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
