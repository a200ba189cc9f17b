/*
 * Raises the change event only when a value differs from the stored one.
 */
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

void ResolutionManager::Change(Vec2& stored, Vec2 value) {
    if (value != stored) OnChangedResolution();
    stored = value;
}

}  // namespace Brelo::Module::Resolution
