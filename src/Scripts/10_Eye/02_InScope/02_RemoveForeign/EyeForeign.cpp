/*
 * Adds up the rubbing on a speck and throws it off when it has had enough. The swab calls
 * CleanStack while it touches the speck; the call that fills endDuration drops it and then runs
 * the swab's callback. The enabled collider is what marks a speck as stuck, so Drop disables it
 * before the fall starts.
 */
#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/EyeForeign.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign {

REGISTER_COMPONENT(EyeForeign);

void EyeForeign::OnCreate() {
    foreignSr = GetComponent<SpriteRenderer>();
    bodyCollider2D = GetComponent<Collider>();
    dropPos = {Position().x, -(RealSize().y + 3)};
}

void EyeForeign::CleanStack(bool dropLeft, Action dropCallback) {
    if (!IsStuck()) return;
    cleanDurationStack += Time::Delta();
    if (cleanDurationStack < endDuration) return;
    Drop(dropLeft);
    dropCallback();
}

void EyeForeign::Drop(bool dropLeft) {
    constexpr float kJumpHeight = 5, kFallSeconds = 1;
    Object().layer = 0;
    foreignSr->sortingOrder = 1;
    bodyCollider2D->SetEnabled(false);
    PlaySound("eye_4_remove");
    // Leaves its parent before the jump, so that the fall isn't carried along by it.
    SetParent(nullptr);
    const Vec2 to = dropPos + Vec2(dropLeft ? -addPosX : addPosX, 0);
    Tweens::Jump(this, to, kJumpHeight, kFallSeconds).OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_02_RemoveForeign
