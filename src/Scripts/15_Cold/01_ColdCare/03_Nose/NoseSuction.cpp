/*
 * Sucks up a snot in a fixed sequence as soon as the dragged tool touches one. OnContactBegin
 * hands the snot's end point to SuctionSnot and ends the drag; the tool then dives, rises and
 * pulls back, and SequenceEnded either gives it back to the child or lets it leave. _bWaitEvent is
 * set during the sequence and blocks further contacts. The nose reports its last snot through
 * LastSnotOut, before or after the sequence ends, and Leave follows whichever comes second.
 */
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseSuction.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose {

REGISTER_COMPONENT(NoseSuction);

using enum NoseSuction::ENoseSuctionPos;

void NoseSuction::Describe(Fields<NoseSuction>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(suctionSkelAnim, loopParticle);
}

void NoseSuction::OnCreate() {
    GrabObjectBase::OnCreate();
    _suctionMr = suctionSkelAnim;
}

void NoseSuction::Lean(ENoseSuctionPos side, float seconds) {
    _suctionPos = side;
    // Stops a lean still under way, so that two tweens don't turn the skeleton at once.
    _rotateTween.Kill();
    _rotateTween = Tweens::LocalRotate(suctionSkelAnim->Object(), side == Right ? kTilt : -kTilt, seconds);
}

void NoseSuction::OnUpdate() {
    if (!grabInput->IsClicked) return;
    // The middle, x = 0, counts as left.
    const ENoseSuctionPos side = Position().x > 0 ? Right : Left;
    if (side != _suctionPos) Lean(side, 0.2f);
}

void NoseSuction::OnPress() {
    GrabObjectBase::OnPress();
    FirstTouchEvent(0, {this, [this] { LeaveHand(); }});
    PauseGuide();
}

void NoseSuction::OnRelease() {
    GrabObjectBase::OnRelease();
    // During a suction the tool stays untouchable until SequenceEnded turns touch on again.
    if (_bWaitEvent) return SetActiveTouch(false);
    suctionSkelAnim->Loop(_idle);
    PlayGuide();
}

void NoseSuction::OnContactBegin(Collider& other) {
    // Just a box collider on a nose's body counts, and its first child marks the point to dive to.
    if (_bWaitEvent || !other.Object().GetComponent<BoxCollider>() || !other.Body()) return;
    const Ref<NoseBundle> nose = other.Body()->GetComponent<NoseBundle>();
    if (!nose || other.Object().ChildCount() == 0) return;
    _nose = nose;
    SuctionSnot(other.Object().Child(0), {this, [this, nose] {
                                              if (nose) nose->UpSnot({this, &NoseSuction::LastSnotOut});
                                          }});
    // Comes after SuctionSnot, which sets _bWaitEvent, so that a release caused here takes the
    // waiting branch of OnRelease.
    EndPress();
}

void NoseSuction::SuctionSnot(Ref<GameObject> targetPoint, Action upCallback) {
    _bWaitEvent = true;
    const Vec2 target = targetPoint->Position();
    const ENoseSuctionPos side = target.x > 0 ? Right : Left;
    Lean(side, 0.1f);
    PlaySound("cold_3_inhaler");
    // The rise is an offset from the target, towards the middle; the pull-back is a fixed position
    // on the tool's own side. For a target at (-0.5, 1) the side is Left, so the tool rises to
    // (-0.18, 3.65) and ends at (-1.7, -1.7).
    const Vec2 sucked = target + Vec2(side == Left ? kSuckUp.x : -kSuckUp.x, kSuckUp.y);
    const Vec2 back{side == Left ? -kPullBack.x : kPullBack.x, kPullBack.y};
    Sequence(this)
        .Append(Tweens::Move(this, target, 0.2f))
        .AppendCallback(this,
                        [this, upCallback] {
                            loopParticle->On();
                            suctionSkelAnim->Loop(_on);
                            upCallback();
                        })
        .Append(Tweens::Move(this, sucked, 1))
        .AppendCallback(this,
                        [this] {
                            loopParticle->Off();
                            suctionSkelAnim->Loop(_idle);
                        })
        .Append(Tweens::Move(this, back, 0.5f))
        .AppendCallback(this, &NoseSuction::SequenceEnded);
}

void NoseSuction::SequenceEnded() {
    // On both ways out that lead to Leave, _bWaitEvent stays set, so no new suction can begin
    // while the tool goes.
    if (_endSuction) return Leave();
    // A last snot that is still on its way up: the suction waits for it rather than come back with nothing to suck.
    if (_nose && _nose->IsSuckingLast()) {
        _leaveWhenSucked = true;
        return;
    }
    _bWaitEvent = false;
    SetActiveTouch(true);
}

void NoseSuction::LastSnotOut() {
    _endSuction = true;
    if (_leaveWhenSucked) Leave();
}

void NoseSuction::Leave() {
    ObjectOut(kRight, {this, [this] {
                           supportHand->ChangeTool();
                           PlaySound("narr_vet_26");
                           supportHand->In();
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_03_Nose
