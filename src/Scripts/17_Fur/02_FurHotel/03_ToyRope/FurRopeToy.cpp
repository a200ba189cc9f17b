/*
 * Runs one hanging toy: it draws the rope, pulses as a hint and reports taps. The controller calls
 * InitToy after OnCreate has found the components, then switches touch on and off. A tap passes
 * the toy's bite point and object to JumpRoutine, which sends the rabbit there.
 */
#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurRopeToy.h"

#include "Scripts/17_Fur/02_FurHotel/03_ToyRope/FurToyRopeController.h"
#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"

namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope {

REGISTER_COMPONENT(FurRopeToy);

void FurRopeToy::OnCreate() {
    _toySkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
    _toyInput = GetComponent<UserInput>();
    _toyInput->useClick = true;
    _toyInput->onPress.Add(this, &FurRopeToy::OnPress);
    _lineRr = GetComponent<LineRenderer>();
}

void FurRopeToy::InitToy(Ref<FurToyRopeController> controller, const Asset<RigData>& asset,
                         Ref<GameObject> hangingPoint, bool isFlip) {
    _toySkelAnim->SetLocalScale({isFlip ? -1.0f : 1.0f, 1});
    _toySkelAnim->Initialize(asset, "");
    _toySkelAnim->Loop("idle");
    _toyRopeController = controller;
    _hangingPoint = hangingPoint;
    SetActiveTouch(false);
}

// Refreshed as the toy moves, since a bitten toy shakes; before InitToy there is no point to draw
// to.
void FurRopeToy::OnLateUpdate() {
    if (!_hangingPoint) return;
    _lineRr->points = {Position(), _hangingPoint->Position()};
}

Vec2 FurRopeToy::BitePosition() const { return _toySkelAnim->BonePosition(_jump); }

void FurRopeToy::PlayTouchGuide() {
    // An earlier pulse goes back to its start first, so the new one does not begin from a
    // half-grown scale.
    _oncePlayGuide.Rewind().Kill();
    _oncePlayGuide = UISetter::TweenTouchGuideWithScale(this, 1, "fur_8_toy_guide", true);
}

void FurRopeToy::StopTouchGuide() { _oncePlayGuide.Rewind().Kill(); }

void FurRopeToy::OnPress() {
    PlaySound("fur_8_toy_select");
    const int tap = Random::Int(FurHotelActivity::kTapA, FurHotelActivity::kTapC + 1);
    SpawnParticle(tap, Position());
    _toyRopeController->JumpRoutine(BitePosition(), Object());
}

}  // namespace Pomuru_Vetaria::Scripts::_17_Fur::_02_FurHotel::_03_ToyRope
