/*
 * Ties the shared dryer to the lizard: contacts with a DryerArea set whether it is in range, and
 * the hooks turn drying into animations and fading drops. After OnDry, the activity's closing step
 * begins once the dryer has left.
 */
#include "Scripts/16_Hot/02_HotBath/03_Dryer/HotDryer.h"

#include "Scripts/16_Hot/02_HotBath/03_Dryer/DryerArea.h"
#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

REGISTER_COMPONENT(HotDryer);

void HotDryer::Describe(Fields<HotDryer>& fields) {
    fields.Base<Dryer>();
    REQUIRED_FIELDS(dryArea);
}

void HotDryer::OnPress() {
    if (!firstTouch) dryArea->SetActive(true);
    Dryer::OnPress();
}

void HotDryer::OnRelease() {
    Dryer::OnRelease();
    // Once drying is done, the cold animation must not replace the idle set by OnDry.
    if (IsDone()) return;
    OnTurn(ESide::None);
    PlayGuide();
}

void HotDryer::OnContactBegin(Collider& other) {
    if (!other.GetComponent<DryerArea>()) return;
    PlaySound("hot_6_lizard_comfort");
    _inArea = true;
}

void HotDryer::OnContactEnd(Collider& other) {
    if (!other.GetComponent<DryerArea>()) return;
    _inArea = false;
    SetDryerSide(ESide::None);
}

void HotDryer::OnTurn(ESide side) { CurrentActivity<HotBathActivity>()->SetLizardDryAni(side); }

// One fade leaves an alpha of 0.7 and three leave 0.1; OnDry takes away the rest.
void HotDryer::OnDropsFade(int fades) { CurrentActivity<HotBathActivity>()->SetDropAlpha(1 - 0.3f * fades); }

void HotDryer::OnDry() {
    const Ref<HotBathActivity> activity = CurrentActivity<HotBathActivity>();
    activity->SetDropAlpha(0);
    activity->SetLizardIdleAnim(4);
    ObjectOut(kRight, {activity, &HotBathActivity::EndDryer});
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
