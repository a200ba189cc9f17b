/*
 * Plays the icing after IceBag is dropped on the leg: the bag glides to its start point, sinks
 * with the swelling, and BoneHeatActivity is told to finish.
 */
#include "Scripts/13_Bone/01_Heat/LegIcing.h"

#include "Scripts/13_Bone/01_Heat/BoneHeatActivity.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat {

REGISTER_COMPONENT(LegIcing);

void LegIcing::Describe(Fields<LegIcing>& fields) { REQUIRED_FIELDS(iceStartPoint, brokenLegSkelAnim); }

void LegIcing::OnFirstFrame() {
    UISetter::InitializeSkeletonAnimation(brokenLegSkelAnim, ForPatient("{0}_{1}"));
    brokenLegSkelAnim->Loop(_idle01);
}

Routine LegIcing::CStartLegIcing(Ref<GameObject> iceBag) {
    constexpr int kFrostParticle = 0;
    iceBag->SetParent(iceStartPoint);
    // With the start point as parent, a local zero is that point. The 3 is a speed, so 6 units
    // take 2 seconds.
    co_await Tweens::LocalMove(iceBag, {}, 3).BySpeed().SetEase(Ease::Linear);
    PlaySound("bone_1_pack_stick");
    // Not awaited, so the leg's animation runs while the bag sinks.
    brokenLegSkelAnim->PlayThenLoop(_down, _idle02);
    co_await Tweens::LocalMoveY(iceBag, -1, 1.33f).SetEase(Ease::Linear);
    PlaySound("bone_1_particle");
    SpawnParticle(kFrostParticle, iceBag->Position());
    co_await Seconds(2);
    CurrentActivity<BoneHeatActivity>()->EndIcing();
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_01_Heat
