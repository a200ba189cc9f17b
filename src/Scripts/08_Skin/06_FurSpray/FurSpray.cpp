/*
 * Turns holding the spray into wiping on the activity's skin surface. A press lets that surface
 * take touches and a release stops it, while the surface itself decides when enough is wiped. Its
 * completion event then starts the stitching and sends the spray away.
 */
#include "Scripts/08_Skin/06_FurSpray/FurSpray.h"

#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_06_FurSpray {

REGISTER_COMPONENT(FurSpray);

void FurSpray::Describe(Fields<FurSpray>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(spraySkelAnim, particleSpawnPoint);
}

void FurSpray::OnCreate() {
    GrabObjectBase::OnCreate();
    // Read only once, so the activity must already hold the surface when the spray is created.
    _skinScratch = CurrentActivity<SkinActivity>()->skinScratch;
    UISetter::InitializeSkeletonAnimation(spraySkelAnim, ForPatient("{0}_{1}"));
    _skinScratch->onPaintComplete.Add(this, &FurSpray::CompleteFurSpray);
    SetTailParticle();
}

// With kNewFur at 20, a brown Persian gets 20, any other Persian 21, a Mix Shorthair 22 and any
// other Shorthair 23.
void FurSpray::SetTailParticle() { _particleIndex = ForCoat(kNewFur); }

void FurSpray::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(45);
    PlaySoundUnlessPlaying("skin_6_spray");
    spraySkelAnim->Loop("on");
    _skinScratch->isTouchReady = true;
    PauseGuide();
}

void FurSpray::OnDrag() {
    if (!_skinScratch->isDrawing) return;
    PlaySound("skin_6_spray_fur");
    if (!std::exchange(_furParticleMade, true))
        SpawnParticle(_particleIndex, particleSpawnPoint->Position(), {}, kFurOrder);
}

void FurSpray::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("skin_6_spray");
    spraySkelAnim->Loop("idle");
    _skinScratch->isTouchReady = false;
    PlayGuide();
}

void FurSpray::CompleteFurSpray() {
    CurrentActivity<SkinActivity>()->ReadyToStitch();
    ObjectOut(kRight);
    StopSound("skin_6_spray");
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_06_FurSpray
