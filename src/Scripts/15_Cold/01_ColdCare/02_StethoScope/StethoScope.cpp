/*
 * Moves the visit on to the nose care once every place is heard; without a current
 * ColdCareActivity nothing follows.
 */
#include "Scripts/15_Cold/01_ColdCare/02_StethoScope/StethoScope.h"

#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"

namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope {

REGISTER_COMPONENT(StethoScope);

void StethoScope::OnHeardAll() {
    if (const Ref<ColdCareActivity> activity = CurrentActivity<ColdCareActivity>()) activity->StartNoseCure();
}

}  // namespace Pomuru_Vetaria::Scripts::_15_Cold::_01_ColdCare::_02_StethoScope
