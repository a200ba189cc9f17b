#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope {

// The otoscope, brought to the patient's ear. A drop elsewhere sends it back to the hand.
class OtoScope : public GrabObjectBase {
public:
    static constexpr float kHeldTilt = 30, kReturnHeight = 1.12f;

    static void Describe(Fields<OtoScope>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress() override;
    void OnRelease() override;

    Ref<SpriteRenderer> otoScopeSr;
    // Blinks at the ear while the scope is held.
    Ref<SpriteRenderer> guideLineSr;

private:
    Tween _rotateTween, _guideSeq;
};

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_06_OtoScope
