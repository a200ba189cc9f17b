/*
 * Adds up the time a tick spends in the spray and kills it at kDieSeconds. Leaving the cloud calms
 * the pose but keeps the sum, so short bursts count together. Death runs a one-second tumble, then
 * reports to the caller and destroys the object.
 */
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/EarTick.h"

#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

REGISTER_COMPONENT(EarTick);

void EarTick::OnCreate() {
    _tickSkelAnim = GetComponentInChildren<SkeletonAnimation>();
    _tickCollider2D = GetComponent<Collider>();
}

void EarTick::OnFirstFrame() {
    Object().SetLocalRotation(Random::Float(0, 360));
    _tickSkelAnim->Loop(_idle);
    UISetter::ImmediatelyScaleEvent(this, 1.1f, "", 0.5f);
}

void EarTick::InSprayArea(Action dieCallback) {
    if (_isDie) return;
    // Bursts of 0.7 and 0.3 seconds kill as surely as one full second.
    _stackDuration += Time::Delta();
    // The flag starts the loop on entry alone; otherwise each step of spray would start it afresh.
    if (!_inSprayArea) {
        _inSprayArea = true;
        _tickSkelAnim->Loop(_die);
    }
    PlaySoundUnlessPlaying("ear_3_bugs_hurt");
    if (_stackDuration >= kDieSeconds) Die(std::move(dieCallback));
}

void EarTick::OutSprayArea() {
    if (_isDie) return;
    _inSprayArea = false;
    _tickSkelAnim->Loop(_idle);
}

void EarTick::Die(Action dieCallback) {
    _isDie = true;
    _tickCollider2D->SetEnabled(false);
    PlaySound("ear_3_bugs_die");
    _tickSkelAnim->Loop(_die);
    SpawnParticle(kTickDie, Position(), {}, kCloseUpEffectOrder);
    // The fall ends 3 units further down than the height: a height of 10 gives -13.
    const float fallTo = -(RealSize().y + 3);
    Sequence(this)
        .Append(Tweens::Rotate(this, -540, 1, Turn::Full).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(this, fallTo, 1).SetEase(Ease::Linear))
        .AppendCallback(this, [this, dieCallback] {
            // The caller hears of the death after the tumble, not when the tick lets go.
            if (dieCallback) dieCallback();
            Object().Destroy();
        });
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
