/*
 * Takes a sore through two dabs, with `_spread` telling them apart. The first lays the gel and
 * drops its callback; the second fades gel and sore together and then runs the callback.
 */
#include "Scripts/08_Skin/05_SkinGel/HurtGel.h"

#include "Scripts/08_Skin/SkinParticles.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel {

REGISTER_COMPONENT(HurtGel);

void HurtGel::Describe(Fields<HurtGel>& fields) { REQUIRED_FIELDS(gelSr); }

void HurtGel::OnCreate() {
    _hurtSr = GetComponent<SpriteRenderer>();
    _hurtCollider2D = GetComponent<Collider>();
}

void HurtGel::SpreadGel(Action endInvoke) {
    // Off at once, so that one dab can't count twice. Only LayGel turns it on again, after 0.2 +
    // 0.3 seconds; a cleared sore stays off.
    _hurtCollider2D->SetEnabled(false);
    if (!_spread) return LayGel();
    PlaySound("skin_5_gel_particle_01");
    SpawnParticle(kSoreGone, Position());
    Tweens::Fade(gelSr, 0, 0.5f).OnComplete(endInvoke);
    Tweens::Fade(_hurtSr, 0, 0.5f);
}

void HurtGel::LayGel() {
    SpawnParticle(kGelLaid, Position());
    Sequence(this)
        .Append(Tweens::Scale(gelSr, 1, 0.2f))
        .Append(Tweens::Scale(this, 0.5f, 0.3f))
        .OnComplete(this, [this] {
            _spread = true;
            _hurtCollider2D->SetEnabled(true);
        });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_05_SkinGel
