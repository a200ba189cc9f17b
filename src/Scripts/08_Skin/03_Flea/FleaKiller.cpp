/*
 * Sprays while held and passes each contact step on to the flea it touches. A flea that dies calls
 * back into CountFlea, which adds to the activity's gauge and hands it FlyOut as the callback that
 * sends the can away.
 */
#include "Scripts/08_Skin/03_Flea/FleaKiller.h"

#include "Scripts/08_Skin/03_Flea/JumpingFlea.h"
#include "Scripts/08_Skin/SkinActivity.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

REGISTER_COMPONENT(FleaKiller);

void FleaKiller::Describe(Fields<FleaKiller>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(fleaKillerSr, sprayParticle);
}

void FleaKiller::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(fleaKillerSr);
}

void FleaKiller::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(30, fleaKillerSr);
    PlaySoundUnlessPlaying("skin_4_spray");
    sprayParticle->On();
    PauseGuide();
}

void FleaKiller::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("skin_4_spray");
    sprayParticle->Off();
    PlayGuide();
}

void FleaKiller::OnContactStay(Collider& other) {
    // Called for each step of contact, since the flea adds up the time itself. Other colliders
    // give a null reference and are skipped.
    if (const Ref<JumpingFlea> flea = other.GetComponent<JumpingFlea>())
        flea->StackSprayDuration({this, &FleaKiller::CountFlea});
}

void FleaKiller::CountFlea() { CurrentActivity<SkinActivity>()->AddGauge({this, &FleaKiller::FlyOut}); }

void FleaKiller::FlyOut() {
    ObjectOut(kRight);
    // The can may still be held at this point, so the sound is not left to OnRelease.
    StopSound("skin_4_spray");
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
