/*
 * Turns holding the spray over a cloud into spray time for that cloud, and counts the clouds that
 * are gone. A press starts the sound, animation and particles, and a release ends them. In
 * between, each contact step hands the touched cloud CountCloud as its callback. The last cloud
 * sends the spray out to the right, and after a short delay the activity starts on the tartar.
 */
#include "Scripts/09_Teeth/01_Breath/SmellSpray.h"

#include "Scripts/09_Teeth/01_Breath/BreathCloud.h"
#include "Scripts/09_Teeth/TeethActivity.h"
#include "Scripts/09_Teeth/TouchedThing.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

REGISTER_COMPONENT(SmellSpray);

void SmellSpray::Describe(Fields<SmellSpray>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(spraySkelAnim);
    OPTIONAL_FIELDS(sprayParticle);
}

void SmellSpray::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(spraySkelAnim);
}

void SmellSpray::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(30, spraySkelAnim);
    PlaySound("tooth_1_spary");
    spraySkelAnim->Loop("on");
    if (sprayParticle) sprayParticle->On();
    PauseGuide();
}

void SmellSpray::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("tooth_1_spary");
    spraySkelAnim->Loop("idle");
    if (sprayParticle) sprayParticle->Off();
    PlayGuide();
}

void SmellSpray::OnContactStay(Collider& other) {
    // Contact is not enough: a spray that merely lies on a cloud uses up none of its time.
    if (!grabInput->IsClicked) return;
    if (const Ref<BreathCloud> cloud = TouchedThing<BreathCloud>(other))
        cloud->ShakeCloud({this, &SmellSpray::CountCloud});
}

void SmellSpray::OnContactEnd(Collider& other) {
    // The false drops the demand that the cloud is still live, so the shake is paused on one that
    // is not.
    if (const Ref<BreathCloud> cloud = TouchedThing<BreathCloud>(other, false)) cloud->StopShakeCloud();
}

void SmellSpray::CountCloud() {
    // Clouds one to three return here; the fourth makes the count 4 and goes on.
    if (++_removeCount < kClouds) return;
    // The finger can still be down when the last cloud goes, so sound and particles end here
    // without waiting for the release.
    StopSound("tooth_1_spary");
    if (sprayParticle) sprayParticle->Off();
    ObjectOut(kRight, {this, [] {
                           PlaySound("tooth_1_particle");
                           SpawnParticle(kBreathDone, {0, 0});
                           const Ref<TeethActivity> activity = CurrentActivity<TeethActivity>();
                           CommonUtil::DelayCallback(1, activity, &TeethActivity::StartRemoveTartar);
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
