/*
 * Cuts a claw tip loose, so that it spins along an arc to a point past the lower left or right
 * corner and is then destroyed.
 */
#include "Scripts/18_Hoteling/02_Bath/05_FootCare/ClawPiece.h"

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare {

REGISTER_COMPONENT(ClawPiece);

void ClawPiece::OnCreate() {
    _clawCol2D = GetComponent<Collider>();
    _clawSr = GetComponent<SpriteRenderer>();
}

void ClawPiece::CutClaw() {
    constexpr int kEffectOrder = 113, kRaise = 10;
    constexpr float kBeyond = 2, kJumpHeight = 8, kJumpSeconds = 1, kSpinSeconds = 0.5f;
    SpawnParticle(HotelBathActivity::kClaw, Position(), {}, kEffectOrder);
    _clawSr->sortingOrder += kRaise;
    // IsCut reads this collider, so switching it off is what marks the claw as cut.
    _clawCol2D->SetEnabled(false);
    const float side = Random::Int(0, 2) == 0 ? 1.0f : -1.0f;
    _jumpPos = {side * (RealSize().x + kBeyond), -(RealSize().y + kBeyond)};
    // The spin has no end of its own, so the jump's completion kills it before destroying the
    // object.
    const Tween spin = Tweens::RotateBy(this, 360, kSpinSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
    Tweens::Jump(this, _jumpPos, kJumpHeight, kJumpSeconds).OnComplete(this, [this, spin] {
        spin.Kill();
        Object().Destroy();
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_05_FootCare
