/*
 * Washes crumbs away and fills the mouth, two jobs that hang on different contact events. A crumb
 * goes as soon as the held gun begins to touch it, while the mouth area gathers spray time step by
 * step. Only the crumbs decide the end: at the 48th the gun leaves and the activity is told,
 * however full the mouth is.
 */
#include "Scripts/09_Teeth/03_Water/WaterGun.h"

#include "Scripts/09_Teeth/03_Water/MouthWaterArea.h"
#include "Scripts/09_Teeth/03_Water/TartarPiece.h"
#include "Scripts/09_Teeth/TeethActivity.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

REGISTER_COMPONENT(WaterGun);

void WaterGun::Describe(Fields<WaterGun>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(waterGunSkelAnim, mouthWaterArea, bezierLine);
    // An optional field can be empty, so each use of the particles tests for it first.
    OPTIONAL_FIELDS(sprayParticle);
}

void WaterGun::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(waterGunSkelAnim);
    bezierLine->Init();
}

void WaterGun::OnUpdate() {
    bezierLine->SetLine(DrawBezier::kResolution);
    // From its first press on, also while it lies where it was let go.
    if (firstTouch) TurnToJaw(Position(), removePos, _aimTween, waterGunSkelAnim, kUpAngle, kDownAngle);
}

void WaterGun::OnPress() {
    GrabObjectBase::OnPress();
    // InWater only scales the water and does not show it, so the water object has to be made
    // active at the first press.
    if (!firstTouch) mouthWaterArea->ActiveWater();
    TakeFromHand(kUpAngle, waterGunSkelAnim);
    PlaySound("tooth_4_water");
    if (sprayParticle) sprayParticle->On();
    PauseGuide();
    waterGunSkelAnim->Loop("on");
}

void WaterGun::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_4_water");
    if (sprayParticle) sprayParticle->Off();
    PlayGuide();
    waterGunSkelAnim->Loop("idle");
}

void WaterGun::OnContactBegin(Collider& other) {
    if (!grabInput->IsClicked || endObject) return;
    const Ref<TartarPiece> crumb = TouchedThing<TartarPiece>(other);
    if (!crumb) return;
    // Switches off the crumb's collider and object, which keeps the same crumb from being touched
    // and counted again.
    crumb->RemovePiece();
    // The count rises by one per crumb and cannot jump over 48, so equality starts the exit
    // exactly once.
    if (++removeCount != kCrumbs) return;
    ObjectOut(kRight, {this, [] { CurrentActivity<TeethActivity>()->EndWaterGun(); }});
}

void WaterGun::OnContactStay(Collider& other) {
    if (const Ref<MouthWaterArea> mouth = TouchedThing<MouthWaterArea>(other)) mouth->InWater();
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
