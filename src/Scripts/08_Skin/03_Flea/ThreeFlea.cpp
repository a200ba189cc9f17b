/*
 * Puts the fleas at a random one of the given places and, once found, draws the lens onto them.
 */
#include "Scripts/08_Skin/03_Flea/ThreeFlea.h"

namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea {

REGISTER_COMPONENT(ThreeFlea);

void ThreeFlea::Describe(Fields<ThreeFlea>& fields) { REQUIRED_FIELDS(fleaSpawnPos); }

void ThreeFlea::OnCreate() {
    SetParent(Random::Pick(fleaSpawnPos));
    SetLocalPosition({});
}

void ThreeFlea::ReachMagnifier(ObjectRef magnifier, Action endCallback) {
    constexpr Vec2 kLensOverFleas{0.33f, -0.17f};
    // Parented first, because the offset is local to the fleas.
    magnifier->SetParent(this);
    Tweens::LocalMove(magnifier, kLensOverFleas, 0.3f).OnComplete(this, [endCallback] {
        // Together with the move, the callback comes about 0.8 seconds after contact.
        CommonUtil::DelayCallback(0.5f, endCallback);
    });
}

}  // namespace Pomuru_Vetaria::Scripts::_08_Skin::_03_Flea
