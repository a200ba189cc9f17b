/*
 * Foams the guest's body spot by spot and counts down to the bubble game. The first press sets the
 * count, and each contact with a spot lowers it and restarts the hint clock. At zero the ball
 * leaves, and its exit callback starts the next game. OnUpdate runs the hint clock and picks its
 * spot from those not yet foamed.
 */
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
    // The exchange returns the old flag, so only the first press sets the count; picking the ball
    // up again keeps the progress.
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
    // Ignores colliders that are not spots, and contacts made once the ball is finished.
    if (!bubble || endObject) return;
    PlaySound("hotel_3_showerball_bubble");
    _showerBallSkelAnim->Loop(_on);
    bubbleTail->On();
    bathAnimal->ShowerBallReact();
    bubble->OnBubbleAnim();
    _sinceFoam = 0;
    // With 8 spots, the first seven contacts stop here and the eighth ends the step.
    if (--_bubbleRemainCount > 0) return;
    bubbleTail->Off();
    ObjectOut(kRight, {this, [] { CurrentActivity<HotelBathActivity>()->InitPopBubble(); }});
}

void HotelShowerBall::OnUpdate() {
    // The spots are not seen until they are foamed: a child who has lost the last ones is shown one of them.
    if (!_counting || endObject) return;
    // The clock also runs while the ball lies still, as long as it has been taken once.
    _sinceFoam += Time::Delta();
    if (_sinceFoam < kSpotHintPause) return;
    // Starts a new wait, so sparkles come at least five seconds apart.
    _sinceFoam = 0;
    std::vector<Ref<BubbleCollider>> left;
    for (const Ref<BubbleCollider>& bubble : CurrentActivity<HotelBathActivity>()->Bubbles()) {
        if (!bubble->IsFoamed()) left.push_back(bubble);
    }
    if (left.empty()) return;
    const Ref<BubbleCollider> spot = Random::Pick(left);
    PlaySound("hint_blink");
    SpawnParticle(HotelBathActivity::kDry, spot->Position(), spot);
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_01_ShowerBall
