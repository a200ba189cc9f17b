/*
 * Registers the syringe's drop target and requires the point to which a dropped syringe moves.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/EatAnimalMouth.h"

namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {

REGISTER_COMPONENT(EatAnimalMouth);

void EatAnimalMouth::Describe(Fields<EatAnimalMouth>& fields) { REQUIRED_FIELDS(syringeTargetPoint); }

}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
