/*
 * Runs the rinse: the shower head drops in, wets the guest on the first press, and gives each foam
 * bubble it touches a callback that counts the washed ones. At the full count the head flies out
 * and the activity's EndShower follows. The target comes from the same function that the activity
 * uses to hang the foam, so the two totals agree.
 */
#include "Scripts/18_Hoteling/02_Bath/03_Shower/HotelShower.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_03_Shower {

REGISTER_COMPONENT(HotelShower);

void HotelShower::Describe(Fields<HotelShower>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(hoseLine, waterParticle, bathAnimal);
}

void HotelShower::OnCreate() {
    constexpr float kAboveTop = 4;
    GrabObjectBase::OnCreate();
    _initPos = {0, RealSize().y + kAboveTop};
    SetPosition(_initPos);
    _headInput = grabInput;
    // Stays off until ObjectIn has landed, so the head can't be grabbed on its way down.
    _headInput->SetEnabled(false);
    _showerHead = Object().Child(0).GetComponent<SpriteRenderer>();
    hoseLine->Init();
}

void HotelShower::OnFirstFrame() {
    _bathActivity = CurrentActivity<HotelBathActivity>();
    _endWashNum = HotelBathActivity::SetBodyBubbleNum();
}

Tween HotelShower::ObjectIn() {
    PlaySound("hotel_4_shower_appear");
    return Tweens::MoveY(this, _returnYPos, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        RefreshGrabInput(_showerHead);
        PlayGuide();
        _headInput->SetEnabled(true);
    });
}

void HotelShower::OnPress() {
    GrabObjectBase::OnPress();
    // Only the first press finds _wet false, so fur and drops are switched on once.
    if (!std::exchange(_wet, true)) {
        bathAnimal->SetWetFur(true);
        bathAnimal->SetWaterDrop(true);
    }
    PlaySound("hotel_4_shower");
    waterParticle->On();
    PauseGuide();
}

void HotelShower::OnContactStay(Collider& other) {
    if (!_headInput->IsClicked || _bEnd) return;
    const Ref<_01_ShowerBall::BubbleCollider> bubble = other.GetComponent<_01_ShowerBall::BubbleCollider>();
    if (!bubble) return;
    bathAnimal->SetShowerJoyAnim();
    bubble->WashStack({this, &HotelShower::CountWashBubble});
}

void HotelShower::CountWashBubble() {
    // With 15 bubbles the first 14 calls return here and the 15th ends the rinse.
    if (++_washCount < _endWashNum) return;
    // Set before the exit starts: OnContactStay stops rinsing, and OnRelease no longer sends the
    // head back to its line.
    _bEnd = true;
    StopSound("hotel_4_shower");
    waterParticle->Off();
    ObjectOut(kUp, {this, [this] { _bathActivity->EndShower(); }});
}

void HotelShower::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("hotel_4_shower");
    waterParticle->Off();
    if (_bEnd) return;
    ReturnToLine();
}

Tween HotelShower::ReturnToLine() {
    // Never up under the back button in a corner: it hangs within reach of the guest.
    constexpr float kFromEdge = 2.5f;
    // If RealSize().x is 9, the head may hang from -6.5 to 6.5. Below 2.5 the reach is 0 and it
    // goes to the middle.
    const float reach = std::max(0.0f, RealSize().x - kFromEdge);
    SetActiveTouch(false);
    PlaySound("hotel_4_shower_put");
    if (std::abs(Position().x) > reach) Tweens::MoveX(this, std::clamp(Position().x, -reach, reach), 1);
    return Tweens::MoveY(this, _returnYPos, 1).SetEase(Ease::OutBack).OnComplete(this, [this] {
        PlayGuide();
        SetActiveTouch(true);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_03_Shower
