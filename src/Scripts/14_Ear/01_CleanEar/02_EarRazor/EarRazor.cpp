/*
 * Turns a held razor into shaved patches. Pressing starts the buzz and the running pose, and
 * touching an EarFur throws out hair and hands that patch CountPatch as its callback. The seventh
 * patch to report sends the razor out and, half a second later, has the activity start the ticks.
 */
#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarRazor.h"

#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarFur.h"
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor {

REGISTER_COMPONENT(EarRazor);

void EarRazor::Describe(Fields<EarRazor>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(razorSkelAnim);
}

void EarRazor::OnCreate() {
    GrabObjectBase::OnCreate();
    RefreshGrabInput(razorSkelAnim);
    SetFurParticleIndex();
}

void EarRazor::SetFurParticleIndex() {
    const bool brown = PatientColor() == EColor::Brown;
    // With kCutFur at 0, a brown Labrador gets 1 and any other Labrador 0; for the other kinds
    // brown gets 2 and the rest 3.
    _furParticleIndex = kCutFur + (PatientKind() == EAnimalKind::Labrador ? (brown ? 1 : 0) : (brown ? 2 : 3));
}

void EarRazor::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(-30, razorSkelAnim);
    PlaySoundUnlessPlaying("ear_2_shaver");
    razorSkelAnim->Loop(_on);
    PauseGuide();
}

void EarRazor::OnRelease() {
    GrabObjectBase::OnRelease();
    StopSound("ear_2_shaver");
    razorSkelAnim->Loop(_idle);
    PlayGuide();
}

void EarRazor::OnContactBegin(Collider& other) {
    const Ref<EarFur> fur = other.GetComponent<EarFur>();
    if (!fur) return;
    PlaySound("ear_2_cut_hair");
    SpawnParticle(_furParticleIndex, fur->Position(), {}, kCloseUpEffectOrder);
    // A contact is one pass, not one patch, so the counting is left to the callback, which the
    // patch runs on its sixth pass.
    fur->ChangeFur({this, &EarRazor::CountPatch});
}

void EarRazor::CountPatch() {
    // Testing for equality lets the hand-over below run a single time.
    if (++_removeCount != kPatches) return;
    StopSound("ear_2_shaver");
    ObjectOut(kRight, {this, [this] {
                           CommonUtil::DelayCallback(0.5f, this, [] {
                               if (const auto activity = CurrentActivity<CleanEarActivity>())
                                   activity->StartTickKiller();
                           });
                       }});
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_02_EarRazor
