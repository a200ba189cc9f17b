/*
 * Shrinks the water in step with the time it spends under suction, and leaves the rest to a tween
 * once little remains. After that endSuction turns further calls away, so the callback cannot run
 * twice.
 */
#include "Scripts/09_Teeth/03_Water/MouthWater.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water {

REGISTER_COMPONENT(MouthWater);

void MouthWater::OnCreate() {
    _body = GetComponent<Rigidbody>();
    constexpr float kShrinkSeconds = 0.5f;
    // Built once and held paused until SuctionWater plays it; the object is switched off when it
    // ends.
    _shrink = Tweens::Scale(this, 0, kShrinkSeconds)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete(this, [this] { Object().SetActive(false); })
                  .Pause();
}

void MouthWater::SuctionWater(Action endCallback) {
    if (endSuction) return;
    currScaleTime += Time::Delta();
    // Tests the share left by the step before: after 2 s of suction it is 1 - 2 / 3, about 0.33,
    // and the next step ends the suction.
    if (remainPer <= kDrainedShare) {
        if (_body) _body->SetSimulated(false);
        endSuction = true;
        endCallback();
        _shrink.Play();
        return;
    }
    remainPer = 1 - currScaleTime / kWaterScaleTime;
    SetLocalScale(remainPer);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth::_03_Water
