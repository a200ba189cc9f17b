/*
 * Leads the patient from the tear pads to the start of the cure. OutMicroscope calls
 * ReadyToTearPad, the tear marks call EndTearPad when a pad has soaked, and CheckTrashBox counts
 * the pads thrown. The second throw sends the bin away, shows the joy and zooms back out.
 */
#include "Scripts/10_Eye/03_EyeClean/EyeCleanActivity.h"

#include "Scripts/10_Eye/EyeParticles.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean {

namespace {
constexpr auto kEyePose = "game03_eye/{0}";
constexpr auto kCurePose = "common04_cure/{0}";
}  // namespace

REGISTER_COMPONENT(EyeCleanActivity);

void EyeCleanActivity::Describe(Fields<EyeCleanActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(supportHand, eyeAnimalSkelAnim, zoomObject, trashBox, cureActionBundle);
}

void EyeCleanActivity::OnCreate() {
    ActivityBase::OnCreate();
    Dress();
    supportHand->Init(this);
}

// Behind the white, so that the patient's page, which the close-up before has long hidden, arrives before it shows.
void EyeCleanActivity::Dress() {
    // Dress may have run before OnCreate calls it, and a second run would set the skeleton up
    // again.
    if (std::exchange(_dressed, true)) return;
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(eyeAnimalSkelAnim, _cureAnimalSkelUtil);
    eyeAnimalSkelAnim->ShowSlot("tearmark_l");
    eyeAnimalSkelAnim->ShowSlot("tearmark_r");
    Pose(kEyePose, "idle");
}

void EyeCleanActivity::ReadyToTearPad() { supportHand->In(); }

void EyeCleanActivity::EndTearPad() {
    // A mark calls this as its own fade ends; the first call brings the bin and later ones do
    // nothing.
    if (std::exchange(bTrashIn, true)) return;
    trashBox->BoxIn();
}

void EyeCleanActivity::CheckTrashBox() {
    if (++throwCount < kPads) return;
    Pose(kCurePose, "idle_01");
    StartRoutine(CCheckTrashBox());
}

Routine EyeCleanActivity::CCheckTrashBox() {
    co_await trashBox->BoxOut();
    PlaySound(ForPatient("eye_8_{0}_joy"));
    Pose(kCurePose, "smile");
    PlaySound("eye_8_particle");
    SpawnParticle(EyeCleanParticle::kJoy, Vec2(eyeAnimalSkelAnim->Position()) + Vec2(0, 3));
    co_await Seconds(3);
    eyeAnimalSkelAnim->AddAnimation(0, fmt::format(kCurePose, "idle_01"), true);
    Tweens::Move(zoomObject, {}, 0.5f);
    // The move and the scaling both take half a second, so waiting for the scaling covers the two.
    co_await Tweens::Scale(zoomObject, 1, 0.5f);
    cureActionBundle->SetActive(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_03_EyeClean
