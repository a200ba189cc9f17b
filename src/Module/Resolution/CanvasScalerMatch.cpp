/*
 * Picks the side a canvas scales by at each update, from the resolution that ResolutionManager
 * holds.
 */
#include "Module/Resolution/CanvasScalerMatch.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(CanvasScalerMatch);

void CanvasScalerMatch::OnCreate() {
    _canvasScaler = GetComponent<CanvasScaler>();
    OnUpdate();
}

void CanvasScalerMatch::OnUpdate() {
    const Vec2 pixels = ResolutionManager::Instance().GameRealResolution();
    // A height of 0 skips the division and counts as wide.
    const bool isNarrow = pixels.y > 0 && pixels.x / pixels.y < ResolutionManager::DEFAULT_ASPECT;
    _canvasScaler->matchWidthOrHeight = isNarrow ? 0 : 1;
}

}  // namespace Brelo::Module::Resolution
