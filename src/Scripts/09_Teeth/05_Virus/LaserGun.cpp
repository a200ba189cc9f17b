/*
 * Turns a contact with a germ into one step of the activity's gauge and one dead germ. Pressing
 * and releasing only switch the beam's sound, animation and particles. Once the gauge reports that
 * it is full, GaugeFull sends the gun out, and the end of that flight leads into StartWhitening.
 */
#include "Scripts/09_Teeth/05_Virus/LaserGun.h"

#include "Scripts/09_Teeth/05_Virus/Virus.h"
#include "Scripts/09_Teeth/TeethActivity.h"
#include "Scripts/09_Teeth/TouchedThing.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus {

REGISTER_COMPONENT(LaserGun);

void LaserGun::Describe(Fields<LaserGun>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(laserGunSkelAnim);
    OPTIONAL_FIELDS(beamParticle);
}

void LaserGun::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(laserGunSkelAnim);
    teethActivity = CurrentActivity<TeethActivity>();
}

void LaserGun::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand();
    PlaySound("tooth_7_laser");
    laserGunSkelAnim->Loop("on");
    if (beamParticle) beamParticle->On();
    PauseGuide();
}

void LaserGun::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_7_laser");
    laserGunSkelAnim->Loop("idle");
    if (beamParticle) beamParticle->Off();
    PlayGuide();
}

void LaserGun::OnContactBegin(Collider& other) {
    const Ref<Virus> virus = TouchedThing<Virus>(other);
    if (!virus || !teethActivity) return;
    teethActivity->AddVirusGauge({this, &LaserGun::GaugeFull});
    virus->KillVirus();
}

// The gauge can fill while the gun is still pressed, so the looped sound is stopped here without
// waiting for OnRelease.
void LaserGun::GaugeFull() {
    StopSound("tooth_7_laser");
    ObjectOut(kRight, {this, [this] { teethActivity->StartWhitening(); }});
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_05_Virus
