/*
 * Plays the stink sound and the breath animation once, and at the same moment sends each cloud off
 * on a routine of its own.
 */
#include "Scripts/09_Teeth/01_Breath/SmellBreath.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath {

REGISTER_COMPONENT(SmellBreath);

void SmellBreath::Describe(Fields<SmellBreath>& fields) { REQUIRED_FIELDS(breathSkelAnim, breathClouds); }

void SmellBreath::InitSmellBreath() {
    PlaySound("tooth_1_stink");
    breathSkelAnim->Object().SetActive(true);
    _track = breathSkelAnim->Play("breath").OnComplete({this, [this] { breathSkelAnim->Object().SetActive(false); }});
    // The routines are started and not waited for, so the clouds move side by side.
    for (const Ref<BreathCloud>& cloud : breathClouds) cloud->StartRoutine(cloud->CMoveToPoint());
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_01_Breath
