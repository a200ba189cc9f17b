/*
 * Lets the child carry the bottle to the bowl and pours it out there. A press blinks the guide
 * line, and a release looks for a bowl under the bottle. If one is found, a routine takes over,
 * seats the bottle and starts the bowl's own sequence; otherwise the bottle returns to the hand
 * and the guide plays again.
 */
#include "Scripts/16_Hot/03_DrinkWater/WaterBottle.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater {

REGISTER_COMPONENT(WaterBottle);

void WaterBottle::Describe(Fields<WaterBottle>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(guideLine);
}

void WaterBottle::OnCreate() {
    GrabObjectBase::OnCreate();
    _bottleSkelAnim = Object().Child(0).GetComponent<SkeletonAnimation>();
}

void WaterBottle::OnFirstFrame() {
    _guideSeq = UISetter::TweenSmoothBlinkLoop(guideLine).Pause();
    RefreshGrabInput(_bottleSkelAnim);
}

void WaterBottle::OnPress() {
    GrabObjectBase::OnPress();
    PauseGuide();
    _guideSeq.Play();
    LeaveHand();
}

void WaterBottle::OnRelease() {
    constexpr float kHeightInHand = 0.95f;
    GrabObjectBase::OnRelease();
    const Ref<Collider> under = Physics::OverlapPoint(Position());
    // The bowl is looked up on the collider's body, while the bottle is later parented to the
    // collider's own object. Nothing under the bottle, or a collider without a body, counts as a
    // miss.
    if (const Ref<WaterBowl> bowl = under && under->Body() ? under->Body()->GetComponent<WaterBowl>() : nullptr) {
        StartRoutine(CSequenceStickToBowl(under->Object(), bowl));
        return;
    }
    _guideSeq.Rewind();
    supportHand->ReturnTool({this, [this] { PlayGuide(); }}, kHeightInHand);
}

Routine WaterBottle::CSequenceStickToBowl(Ref<GameObject> target, Ref<WaterBowl> bowl) {
    constexpr float kSpeed = 5;
    // Rewound before it is killed, so the line isn't left halfway through a blink.
    _guideSeq.Rewind().Kill();
    KillTouchGuide();
    SetActiveTouch(false);
    SetParent(target);
    co_await Tweens::LocalMove(this, {0, 1}, kSpeed).BySpeed();
    co_await _bottleSkelAnim->PlayThenLoop(_turn, fmt::format(_idleBase, 2));
    co_await Tweens::LocalMoveY(this, 0.15f, 0.5f);
    PlaySound("hot_6_bottle");
    co_await UISetter::BounceScaleEvent(this, Vec2(0.02f, 0.04f));

    // The track is kept rather than awaited here, so the water and the bowl start while the bottle
    // is still pouring.
    const TrackEntry pouring = _bottleSkelAnim->PlayThenLoop(_down, fmt::format(_idleBase, 3));
    const Ref<GameObject> water =
        SpawnParticle(DrinkWaterActivity::kWater, _bottleSkelAnim->Position() - Vec2(0, 1.6f));
    bowl->UpAnim();
    co_await pouring;
    if (water) water->Destroy();
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_03_DrinkWater
