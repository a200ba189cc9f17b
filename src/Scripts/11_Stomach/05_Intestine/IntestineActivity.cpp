/*
 * Starts the music, draws one of two sets of places and puts a worm at each, parented to its
 * place. Each worm gets its size from InitWorm as soon as it is made.
 */
#include "Scripts/11_Stomach/05_Intestine/IntestineActivity.h"

namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine {

REGISTER_COMPONENT(IntestineActivity);

void IntestineActivity::Describe(Fields<IntestineActivity>& fields) {
    fields.Base<ActivityBase>();
    REQUIRED_FIELDS(pill, intestineWormPref, pattern0, pattern1);
}

// At most three small worms; once there are three, the rest are big.
void IntestineActivity::OnFirstFrame() {
    PlaySound("bgm_stomach_02");
    const std::vector<Ref<GameObject>>& places = Random::Int(0, 2) == 0 ? pattern0 : pattern1;
    for (const Ref<GameObject>& place : places) {
        GameObject& worm = intestineWormPref.Instantiate(place->Position(), place);
        bool isSmall = false;
        // The count is tested first. The draw gives 0 or 1, so fewer than three may be small.
        if (_smallCount < kMostSmallWorms && Random::Int(0, 2) == 0) {
            isSmall = true;
            ++_smallCount;
        }
        worm.GetComponent<IntestineWorm>()->InitWorm(isSmall);
    }
}

}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach::_05_Intestine
