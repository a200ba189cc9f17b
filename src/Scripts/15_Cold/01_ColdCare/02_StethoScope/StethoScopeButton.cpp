/*
 * Marks each heard place with the measured effect, put at the place itself and not at the chest
 * piece.
 */
#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScopeButton.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

REGISTER_COMPONENT(StethoScopeButton);

void StethoScopeButton::OnHeard(const StethoTouchPoint& point) { SpawnParticle(kMeasuredParticle, point.Position()); }

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
