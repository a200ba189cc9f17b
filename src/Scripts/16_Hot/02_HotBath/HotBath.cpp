/*
 * Fills the tub step by step and gives each ice cube the nearest free place, which then stays
 * taken.
 */
#include "Scripts/16_Hot/02_HotBath/HotBath.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath {

REGISTER_COMPONENT(HotBath);

void HotBath::Describe(Fields<HotBath>& fields) { REQUIRED_FIELDS(waters, icePoints); }

void HotBath::ScalingWaters(Action endScaling) {
    const bool isFull = _currScale > 1;
    if (isFull) {
        endScaling();
    } else {
        // A step of 0.1 s adds 0.02, so about five seconds of contact fill the tub.
        _currScale += Time::Delta() / _fullWaterDuration;
    }
    for (const Ref<GameObject>& water : waters) water->SetLocalScale(isFull ? 1 : _currScale);
}

void HotBath::DropIce(Ref<_02_Icing::BathIce> ice, Callback<bool> callBack) {
    std::optional<size_t> nearest;
    float least = 100;
    for (size_t i = 0; i < kIcePlaces; ++i) {
        const float gap = distance(ice->Position(), icePoints.at(i)->Position());
        // Passes over a taken place, or one no nearer than the best so far: with free places at 3,
        // 2 and 2, the second wins.
        if (!_canDropIce[i] || gap >= least) continue;
        nearest = i;
        least = gap;
    }
    if (!nearest) return callBack(false);
    _canDropIce[*nearest] = false;
    // The tongs let go before the cube gets its new parent.
    callBack(true);
    ice->SetParent(icePoints[*nearest]);
    ice->JumpToPoint({this, &HotBath::Bounce});
}

void HotBath::Bounce() {
    // Rewound, or the next bounce would keep the tub as squashed as it finds it.
    _bounceSeq.Rewind().Kill();
    _bounceSeq = UISetter::BounceScaleEvent(this, Vec2(0.03f, 0.015f));
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot::_02_HotBath
