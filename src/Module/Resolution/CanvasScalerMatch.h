#pragma once

#include "Engine/Ui/CanvasScaler.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Scales a canvas by its width on narrow screens and by its height on wide ones, as the camera does with the world.
class CanvasScalerMatch : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<CanvasScaler> _canvasScaler;
};

}  // namespace Brelo::Module::Resolution
