/*
 * Hands a food and its verdict callback to the current StomachEatActivity; nothing is judged here,
 * and the callback is moved on, so it is spent after the call.
 */
#include "Scripts/96_StomachSticker/StomachAnimalMouth.h"

#include "Scripts/96_StomachSticker/StomachEatActivity.h"
#include "Scripts/96_StomachSticker/StomachFood.h"

namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {

REGISTER_COMPONENT(StomachAnimalMouth);

void StomachAnimalMouth::CheckFood(Ref<StomachFood> food, std::function<void(bool)> verdict) {
    if (const Ref<StomachEatActivity> activity = CurrentActivity<StomachEatActivity>()) {
        activity->EatFood(food, std::move(verdict));
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
