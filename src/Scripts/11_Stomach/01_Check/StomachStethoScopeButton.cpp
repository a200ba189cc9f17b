/*
 * Answers each heard place with an effect at the chest piece's own position; which place it was
 * makes no difference.
 */
#include "Scripts/11_Stomach/01_Check/StomachStethoScopeButton.h"

#include "Scripts/11_Stomach/01_Check/StomachCheckActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

REGISTER_COMPONENT(StomachStethoScopeButton);

void StomachStethoScopeButton::OnHeard(const StethoTouchPoint& /*point*/) { SpawnParticle(kHeardParticle, Position()); }

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
