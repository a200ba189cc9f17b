/*
 * Starts the activity's closing routine when the base stethoscope reports that all places have
 * been heard; if the current activity isn't the check, nothing happens.
 */
#include "Scripts/11_Stomach/01_Check/StomachStethoScope.h"

#include "Scripts/11_Stomach/01_Check/StomachCheckActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check {

REGISTER_COMPONENT(StomachStethoScope);

void StomachStethoScope::OnHeardAll() {
    if (const Ref<StomachCheckActivity> activity = CurrentActivity<StomachCheckActivity>()) {
        activity->StartRoutine(activity->CEndStethoCheck());
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_01_Check
