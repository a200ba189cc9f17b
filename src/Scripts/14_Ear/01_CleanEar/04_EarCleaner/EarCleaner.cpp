/*
 * Takes the five wax spots through two rounds. In the first, each squirt makes a gel grow, and the
 * gel joins the list once it is full size. When five are in, the bottle leaves and the second
 * round softens them all together; the fifth to finish brings the next tool.
 */
#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarCleaner.h"

#include "Scripts/14_Ear/01_CleanEar/04_EarCleaner/EarGel.h"
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner {

REGISTER_COMPONENT(EarCleaner);

void EarCleaner::Describe(Fields<EarCleaner>& fields) {
    fields.Base<GrabObjectBase>();
    REQUIRED_FIELDS(cleanerSkelAnim);
}

void EarCleaner::OnCreate() {
    GrabObjectBase::OnCreate();
    _cleanerMr = cleanerSkelAnim;
    RefreshGrabInput(_cleanerMr);
}

void EarCleaner::OnPress() {
    GrabObjectBase::OnPress();
    TakeFromHand(120, _cleanerMr);
    PauseGuide();
}

void EarCleaner::OnRelease() {
    GrabObjectBase::OnRelease();
    PlayGuide();
}

void EarCleaner::OnContactBegin(Collider& other) {
    const Ref<EarGel> gel = other.GetComponent<EarGel>();
    if (!gel) return;
    SpawnParticle(kCleanerSquirt, reactCollider2D->Position(), reactCollider2D->Object(), kUnderToolOrder);
    PlaySound("ear_3_cleaner");
    cleanerSkelAnim->PlayThenLoop(_on, "idle");
    // Counting waits for the gel to finish growing, so the bottle can't leave while the last spot
    // is still being covered.
    gel->ScaleUpGel({this, [this, gel] {
                         _earGelList.push_back(gel);
                         if (++_gelCount == kSpots) FadeEvent();
                     }});
}

void EarCleaner::FadeEvent() {
    ObjectOut(kRight, {this, [this] {
                           PlaySound("ear_3_cleaner_particle_02");
                           // The list holds every spot by now, since FadeEvent is called from here
                           // at the fifth entry.
                           for (const Ref<EarGel>& gel : _earGelList) gel->FadeEvent({this, &EarCleaner::CountFade});
                       }});
}

void EarCleaner::CountFade() {
    // The fades run side by side for 3 seconds each, so the next tool comes after about 3 seconds,
    // not 15.
    if (++_fadeEventCount != kSpots) return;
    if (const auto activity = CurrentActivity<CleanEarActivity>()) activity->NextTool();
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_01_CleanEar::_04_EarCleaner
