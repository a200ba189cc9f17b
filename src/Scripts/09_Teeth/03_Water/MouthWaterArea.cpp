/*
 * Fills the mouth by growing the water object from nothing to full scale with the time sprayed
 * into it.
 */
#include "Scripts/09_Teeth/03_Water/MouthWaterArea.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

REGISTER_COMPONENT(MouthWaterArea);

void MouthWaterArea::Describe(Fields<MouthWaterArea>& fields) { REQUIRED_FIELDS(water); }

void MouthWaterArea::ActiveWater() {
    if (water->IsActiveSelf()) return;
    // The scale is set before the object is shown, so the water does not flash up at another size.
    water->SetLocalScale(waterCurrScale / kScaleDuration);
    water->SetActive(true);
}

void MouthWaterArea::InWater() {
    if (waterCurrScale >= kScaleDuration) {
        water->SetLocalScale(1);
        if (_body) _body->SetSimulated(false);
        return;
    }
    waterCurrScale += Time::Delta();
    // After 1 s of spray the scale is 1 / 2 = 0.5. The min keeps a step that runs past 2 s from
    // overfilling the mouth.
    water->SetLocalScale(std::min(waterCurrScale, kScaleDuration) / kScaleDuration);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
