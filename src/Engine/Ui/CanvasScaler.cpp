/*
 * Works out how many screen pixels one canvas unit spans.
 */
#include "Engine/Ui/CanvasScaler.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Optional("referenceResolution", &CanvasScaler::referenceResolution)
        .Optional("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// Blends the two ratios as powers: 2560 by 720 against 1280 by 720 gives 2 and 1, so a match of
// 0.5 yields about 1.41.
float CanvasScaler::ScaleFor(Vec2 pixels) const {
    const Vec2 ratio = pixels / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace Engine
