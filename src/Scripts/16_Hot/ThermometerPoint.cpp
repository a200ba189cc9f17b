/*
 * Guides a thermometer to the resting place at this point. The tween is timed by speed, so a
 * distance of 6 takes two seconds.
 */
#include "Scripts/16_Hot/ThermometerPoint.h"

namespace Pomuru_Vetaria::Scripts::_16_Hot {

REGISTER_COMPONENT(ThermometerPoint);

void ThermometerPoint::Describe(Fields<ThermometerPoint>& fields) { OPTIONAL_FIELDS(isLowTemp); }

Tween ThermometerPoint::MoveToPoint(ObjectRef thermometer) const {
    constexpr float kSpeed = 3;
    return Tweens::Move(thermometer, _targetPoint->Position(), kSpeed).BySpeed();
}

}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
