#pragma once

#include "Module/HandsGuide/Scripts/HandsGuideDragBase.h"

namespace Brelo::Module::HandsGuide::Scripts {

// Rub back and forth.
class HandsGuideDragTwoSide : public HandsGuideDragBase {
private:
    Routine CPlayAuto() override;
    void PlayOnce() override;
};

}  // namespace Brelo::Module::HandsGuide::Scripts
