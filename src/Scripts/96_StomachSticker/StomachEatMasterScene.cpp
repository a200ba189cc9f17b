/*
 * Registers the feeding's master scene, which adds nothing to its base.
 */
#include "Scripts/96_StomachSticker/StomachEatMasterScene.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

REGISTER_COMPONENT(StomachEatMasterScene);

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
