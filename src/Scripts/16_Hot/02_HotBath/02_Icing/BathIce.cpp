/*
 * Carries one cube through its two moves: Grab fixes it to the tongs, and JumpToPoint sends it
 * into the tub. The caller must set the place in the tub as parent before the jump, since the cube
 * lands on its parent's origin.
 */
#include "Scripts/16_Hot/02_HotBath/02_Icing/BathIce.h"

#include "Scripts/16_Hot/02_HotBath/HotBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing {

REGISTER_COMPONENT(BathIce);

void BathIce::Describe(Fields<BathIce>& fields) { REQUIRED_FIELDS(iceTail); }

void BathIce::OnCreate() {
    _iceCol = GetComponent<BoxCollider>();
    _iceSkelAnim = GetComponent<SkeletonAnimation>();
}

void BathIce::Grab(ObjectRef point) {
    _iceSkelAnim->sortingOrder = kCarriedOrder;
    SetParent(point);
    Object().SetRotation(0);
    SetLocalPosition({});
    iceTail->On();
}

void BathIce::JumpToPoint(Action inBathCallback) {
    // Stays off from here on, so the tongs can't pick up a floating cube again.
    _iceCol->SetEnabled(false);
    _iceSkelAnim->sortingOrder = kAfloatOrder;
    SetLocalScale(1);
    PlaySound("hot_5_ice_fall");
    Tweens::LocalJump(this, {}, 1, 0.5f).OnComplete(this, [this, inBathCallback] {
        inBathCallback();
        iceTail->Off();
        SpawnParticle(HotBathActivity::kIceSplash, Position() - Vec2(0, 0.3f), {}, kSplashOrder);
        _iceSkelAnim->PlayThenLoop(_up, _idle);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath::_02_Icing
