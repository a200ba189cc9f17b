#include "Scripts/16_Hot/02_HotBath/03_Dryer/HotDryer.h"

#include "Scripts/16_Hot/02_HotBath/03_Dryer/DryerArea.h"
#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer {

REGISTER_COMPONENT(HotDryer);

void HotDryer::Describe(Fields<HotDryer>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(dryArea, steamParticle);
}

void HotDryer::OnCreate() {
    GrabObjectBase::OnCreate();
    _dryerSr = Object().Child(0).GetComponent<SpriteRenderer>();
    RefreshGrabInput(_dryerSr);
}

void HotDryer::OnUpdate() {
    if (grabInput->IsClicked && _inArea) SetDryerSide(Position().x > 0 ? ESide::Right : ESide::Left);
}

void HotDryer::OnPress() {
    GrabObjectBase::OnPress();
    if (!firstTouch) dryArea->SetActive(true);
    TakeFromHand(0, _dryerSr);
    PlaySound("hot_6_dryer");
    steamParticle->On();
    PauseGuide();
}

void HotDryer::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("hot_6_dryer");
    steamParticle->Off();
    if (_bEnd) return;
    _currSide = ESide::None;
    CurrentActivity<HotBathActivity>()->SetLizardDryAni(_currSide);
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

void HotDryer::SetDryerSide(ESide side) {
    // Flying out ends the contact, which comes here once more.
    if (_bEnd) return;
    const Ref<HotBathActivity> activity = CurrentActivity<HotBathActivity>();
    _currSide = side;
    _dryDuration -= Time::Delta();
    if (_dryDuration < 0) {
        _bEnd = true;
        activity->SetDropAlpha(0);
        activity->SetLizardIdleAnim(4);
        ObjectOut(kRight, {activity, &HotBathActivity::EndDryer});
        return;
    }
    if (_dryDuration < _dropChangeValue) {
        _dropChangeValue -= 2;
        _currAlpha -= 0.3f;
        activity->SetDropAlpha(_currAlpha);
    }
    if (_currSide == _prevSide) return;
    activity->SetLizardDryAni(side);
    if (side != ESide::None) _dryerSr->SetLocalScale({side == ESide::Right ? 1 : -1, 1});
    _prevSide = _currSide;
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_03_Dryer
