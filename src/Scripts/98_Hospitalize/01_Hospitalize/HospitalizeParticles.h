#pragma once

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

// Places in the activity's particleList.
enum HospitalizeParticle { kBagHung, kCareDone, kOxygenBubbles, kSwallow, kRecovered };

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
