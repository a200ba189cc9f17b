/*
 * Loops the mark's animation from the first frame, and runs the gauge as a routine whose steps
 * each wait for the one before: grow, fill, shrink, call back, hide.
 */
#include "Scripts/Common/StethoTouchPoint.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

REGISTER_COMPONENT(StethoTouchPoint);

void StethoTouchPoint::Describe(Fields<StethoTouchPoint>& fields) {
    REQUIRED_FIELDS(minigaugeBundle);
    OPTIONAL_FIELDS(autoChargeSoundKey);
}

void StethoTouchPoint::OnFirstFrame() {
    _touchPointSkelAnim = GetComponent<SkeletonAnimation>();
    _touchPointSkelAnim->Loop("touchpoint");
}

Routine StethoTouchPoint::CAutoChargeGaugeEvent(Action eventEndCallback) {
    constexpr float kShownScale = 2.0f / 3;
    if (!autoChargeSoundKey.empty()) PlaySound(autoChargeSoundKey);
    co_await Tweens::Scale(minigaugeBundle, kShownScale, 0.2f).SetEase(Ease::OutBack);
    // The bar's start is wherever the template puts it; local x 0 is its full position.
    co_await Tweens::LocalMoveX(minigaugeBundle->Child(1), 0, 0.5f).SetEase(Ease::Linear);
    co_await Tweens::Scale(minigaugeBundle, 0, 0.2f).SetEase(Ease::InBack);
    // Called before hiding, so the callback still finds the place active.
    eventEndCallback();
    SetActive(false);
}

}  // namespace Scripts::Common
