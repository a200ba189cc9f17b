#include "Scripts/14_Ear/03_EarEnd/EarEndActivity.h"

#include "Scripts/14_Ear/01_CleanEar/06_OtoScope/OtoScope.h"

namespace Pomuru_Vetaria::Scripts::_14_Ear::_03_EarEnd {

REGISTER_COMPONENT(EarEndActivity);

void EarEndActivity::Describe(Fields<EarEndActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(zoomObject, cureAtlas, earAnimalSkelAnim, cureActingBundle);
}

// Behind the white: the room and the patient, which the close-ups before have long hidden, are dressed, and their
// pages asked for, so that they arrive before the room shows again. They are the scene's, not this activity's.
void EarEndActivity::Dress() {
    if (std::exchange(_dressed, true)) return;
    UISetter::SetSprite(zoomObject, cureAtlas, zoomObject->name);
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(earAnimalSkelAnim, _earAnimalSkelUtil);
    ExpectPagesBelow(*zoomObject);
}

Routine EarEndActivity::COpening() {
    // Behind the white, the otoscope comes out of the ear that it looked into.
    for (const auto& scope : zoomObject->GetComponentsInChildren<_01_CleanEar::_06_OtoScope::OtoScope>())
        scope->Object().SetActive(false);
    Dress();
    const Ref<BoneFollower> ear = GameData::FindCureAnimalBone(_earAnimalSkelUtil, EarBoneName());
    earAnimalSkelAnim->Loop(Pose(_idle01));
    co_await Seconds(1);

    PlaySound("ear_7_particle_01");
    SpawnParticle(kEarSparkle, ear->Position() - Vec2(0, 0.5f));
    co_await Seconds(2);

    PlaySound("ear_7_particle_02");
    SpawnParticle(kJoy, {});
    PlaySound(ForPatient("ear_7_{0}_joy"));
    earAnimalSkelAnim->Loop(Pose(_smile));
    co_await Seconds(3);

    earAnimalSkelAnim->Loop(Pose(_idle01));
    Tweens::Move(zoomObject, {}, 0.5f);
    co_await Tweens::Scale(zoomObject, 1, 0.5f);
    cureActingBundle->SetActive(true);
}

}  // namespace Pomuru_Vetaria::Scripts::_14_Ear::_03_EarEnd
