/*
 * Steps through a fixed list of factors, wrapping at its end, and keeps the engine's time scale
 * and the label in step.
 */
#include "Scripts/Common/TempTimeMultiplier.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::Common {

REGISTER_COMPONENT(TempTimeMultiplier);

void TempTimeMultiplier::Describe(Fields<TempTimeMultiplier>& fields) {
    fields.Required("text", &TempTimeMultiplier::text).Method("TimeMultiply", &TempTimeMultiplier::TimeMultiply);
}

void TempTimeMultiplier::TimeMultiply() {
    // The index goes 0, 1, 0, so the first call gives x10 and the second x1.
    _multiflierIndex = (_multiflierIndex + 1) % _multflierArr.size();
    Time::SetScale(_defaultScale * _multflierArr[_multiflierIndex]);
    Show(_multflierArr[_multiflierIndex]);
}

}  // namespace Pomuru_Vetaria::Scripts::Common
