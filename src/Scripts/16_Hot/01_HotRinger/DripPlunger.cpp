/*
 * Moves a dragged plunger towards its goal and plays a guide while it waits to be held. A press
 * kills the guide, drag steps feed finger positions to _delayMove and pass the remaining share to
 * ShowProgress, and a release brings the guide back. Reaching the goal hands over to ReachPoint.
 * Derived classes that override OnCreate or OnFirstFrame must call the ones here, since they
 * connect the events.
 */
#include "Scripts/16_Hot/01_HotRinger/DripPlunger.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger {

void DripPlunger::Describe(Fields<DripPlunger>& fields) { REQUIRED_FIELDS(stickInput, arrow); }

void DripPlunger::OnCreate() {
    stickInput->onPress.Add(this, &DripPlunger::OnPressStick);
    stickInput->onDrag.Add(this, &DripPlunger::OnDragStick);
    stickInput->onRelease.Add(this, &DripPlunger::OnReleaseStick);
    // Stays off until the first guide, started by SetDragGuide(true), has completed.
    stickInput->SetEnabled(false);
}

void DripPlunger::OnFirstFrame() {
    _delayMove = stickInput->GetComponent<DelayStraightMove>();
    _delayMove->onReach.Add(this, &DripPlunger::OnReach);
}

void DripPlunger::SetDragGuide(bool initMove) {
    arrow->SetActive(true);
    if (!initMove) {
        _dragGuide = UISetter::SetDragGuideSeq(stickInput, false, true, _manner.movesDown, _manner.guideSoundKey);
        return;
    }
    _dragGuide = UISetter::SetDragGuideSeq(stickInput, 0.0f, false, _manner.movesDown, _manner.guideSoundKey);
    _dragGuide.OnComplete(this, [this] {
        stickInput->SetEnabled(true);
        SetDragGuide(false);
    });
}

void DripPlunger::KillDragGuide() {
    // A wiggle left half done could leave the plunger beyond its goal, where no push would reach it.
    _dragGuide.Rewind().Kill();
    arrow->SetActive(false);
}

GameObject& DripPlunger::SpawnLiquid() const {
    constexpr int kLiquidParticle = 1;
    return SpawnParticle(kLiquidParticle, NeedlePoint());
}

void DripPlunger::OnPressStick() {
    PlaySound(_manner.selectSoundKey);
    _prevPos = InputManager::Instance().GetInputWorldPosition();
    KillDragGuide();
}

void DripPlunger::OnDragStick() {
    const Vec2 finger = InputManager::Instance().GetInputWorldPosition();
    // Passes the last and the current finger position and keeps the current one for the next step:
    // from 1 to 3 and then to 4, the pairs are (1, 3) and (3, 4).
    _delayMove->SetDistance(std::exchange(_prevPos, finger), finger);
    ShowProgress(_delayMove->remainPer);
    if (!_liquidParticle) _liquidParticle = SpawnLiquid();
    PlaySound(_manner.pullSoundKey);
}

void DripPlunger::OnReleaseStick() {
    SetDragGuide(false);
    StopSound(_manner.pullSoundKey);
}

void DripPlunger::OnReach() {
    EndPress();
    KillDragGuide();
    // Off before ReachPoint, so the plunger can't be dragged during the closing steps.
    stickInput->SetEnabled(false);
    ReachPoint();
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_01_HotRinger
