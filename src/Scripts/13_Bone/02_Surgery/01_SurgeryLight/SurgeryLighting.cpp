/*
 * Turns a lamp on by swapping its off and on pictures at once, while the beam fades up over 0.3
 * seconds.
 */
#include "Scripts/13_Bone/02_Surgery/01_SurgeryLight/SurgeryLighting.h"

namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight {

REGISTER_COMPONENT(SurgeryLighting);

void SurgeryLighting::LightOn() {
    Object().Child(0).SetActive(false);
    Object().Child(1).SetActive(true);
    GameObject& beam = Object().Child(2);
    beam.SetActive(true);
    Tweens::Fade(beam.GetComponent<SpriteRenderer>(), 1, 0.3f);
}

}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_01_SurgeryLight
