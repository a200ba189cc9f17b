/*
 * Sprays while the can is held and passes each step of contact on to the tick touched, which keeps
 * its own time. Ticks report back through CountTick; the eighth report silences the ear, sends the
 * can out and asks the activity for the next tool.
 */
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/TickKiller.h"

#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/EarTick.h"
#include "Scripts/14_Ear/01_CleanEar/03_RemoveTick/TickSpawner.h"
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick {

REGISTER_COMPONENT(TickKiller);

void TickKiller::Describe(Fields<TickKiller>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(tickKillerSr, sprayParticle);
}

void TickKiller::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(tickKillerSr);
}

void TickKiller::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(30, tickKillerSr);
    PlaySoundUnlessPlaying("ear_3_spray");
    sprayParticle->On();
    PauseGuide();
}

void TickKiller::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("ear_3_spray");
    sprayParticle->Off();
    PlayGuide();
}

void TickKiller::OnContactStay(Collider& other) {
    // The callback goes along at every step, but the tick uses it once, at the end of its death
    // tumble.
    if (const Ref<EarTick> tick = other.GetComponent<EarTick>()) tick->InSprayArea({this, &TickKiller::CountTick});
}

void TickKiller::OnContactEnd(Collider& other) {
    if (const Ref<EarTick> tick = other.GetComponent<EarTick>()) tick->OutSprayArea();
}

void TickKiller::CountTick() {
    // Reports come a second after a tick lets go, so the can stays in play until the last one has
    // finished falling.
    if (++_killCount != TickSpawner::kTicks) return;
    if (const Ref<SourceObject> buzz = SoundManager::Instance().GetEffectByKey("ear_3_bugs_idle"))
        buzz->Source().Stop();
    StopSound("ear_3_bugs_idle");
    // The player may still be holding the can at this point, so the sound and the cloud are ended
    // here without waiting for OnRelease.
    StopSound("ear_3_spray");
    sprayParticle->Off();
    ObjectOut(kRight, {this, [this] {
                           CommonUtil::DelayCallback(0.5f, this, [] {
                               if (const auto activity = CurrentActivity<CleanEarActivity>()) activity->NextTool();
                           });
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_03_RemoveTick
