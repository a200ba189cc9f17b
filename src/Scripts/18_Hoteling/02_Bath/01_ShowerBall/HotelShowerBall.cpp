#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/HotelShowerBall.h"

#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/BubbleCollider.h"
#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall {

REGISTER_COMPONENT(HotelShowerBall);

void HotelShowerBall::Describe(Fields<HotelShowerBall>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(bathAnimal, bubbleTail);
}

void HotelShowerBall::OnCreate() {
    GrabObjectBase::OnCreate();
    _showerBallSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
}

void HotelShowerBall::OnPress() {
    GrabObjectBase::OnPress();
    if (!std::exchange(_counting, true)) _bubbleRemainCount = HotelBathActivity::SetBodyBubbleNum();
    LeaveHand();
    PauseGuide();
}

void HotelShowerBall::OnRelease() {
    GrabObjectBase::OnRelease();
    _showerBallSkelAnim->Loop(_idle);
    bubbleTail->Off();
    if (!endObject) PlayGuide();
}

void HotelShowerBall::OnContactBegin(Collider& other) {
    const Ref<BubbleCollider> bubble = other.GetComponent<BubbleCollider>();
    if (!bubble || endObject) return;
    PlaySound("hotel_3_showerball_bubble");
    _showerBallSkelAnim->Loop(_on);
    bubbleTail->On();
    bathAnimal->ShowerBallReact();
    bubble->OnBubbleAnim();
    if (--_bubbleRemainCount > 0) return;
    bubbleTail->Off();
    ObjectOut(kRight, {this, [] { CurrentActivity<HotelBathActivity>()->InitPopBubble(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall
