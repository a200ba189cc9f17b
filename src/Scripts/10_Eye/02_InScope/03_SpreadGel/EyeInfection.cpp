/*
 * Grows gel over a wound for as long as TimeSpreadGel is called, then makes the wound vanish. A
 * call adds the frame's time as a share of completeDuration. At kDoneScale a sequence takes over:
 * it fills the gel out, waits, swells the wound, shrinks it to nothing and runs the caller's
 * callback.
 */
#include "Scripts/10_Eye/02_InScope/03_SpreadGel/EyeInfection.h"

#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel {

REGISTER_COMPONENT(EyeInfection);

void EyeInfection::OnCreate() {
    gelSr = Object().Child(0).GetComponent<SpriteRenderer>();
    bodyCollider2D = GetComponent<Collider>();
    gelSr->Object().SetLocalScale(0);
}

void EyeInfection::TimeSpreadGel(Action callback) {
    // Calls during the closing sequence do nothing, so it starts only once and keeps the callback
    // it has.
    if (bEnd) return;
    endCallback = std::move(callback);
    // The sound paces the particles too: a new burst comes only when the last sound has run out.
    if (!IsSoundPlaying("eye_5_medicine_drag")) {
        PlaySound("eye_5_medicine_drag");
        SpawnParticle(InScopeParticle::kGel, gelSr->Position(), this, 20);
    }
    currScale += Time::Delta() / completeDuration;
    if (currScale >= kDoneScale) {
        bEnd = true;
        return EndScaling();
    }
    gelSr->Object().SetLocalScale(currScale);
}

void EyeInfection::EndScaling() {
    Sequence(this)
        .Append(Tweens::Scale(gelSr, 1, 0.2f))
        .AppendInterval(1)
        .Append(Tweens::Scale(this, 1.1f, 0.3f))
        .AppendCallback(this, [] { PlaySound("eye_5_wound_diappear"); })
        .Append(Tweens::Scale(this, 0, 1))
        .OnComplete(this, [this] {
            PlaySound("eye_5_medicine_particle");
            SpawnParticle(InScopeParticle::kWoundGone, Position());
            // Runs while the wound is still active; it is switched off only afterwards.
            endCallback();
            SetActive(false);
        });
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_03_SpreadGel
