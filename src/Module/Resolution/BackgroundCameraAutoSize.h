#pragma once

#include "Engine/Graphics/Camera.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Gives a second camera the main camera's size, and with followViewport its bars as well.
class BackgroundCameraAutoSize : public Component {
public:
    static void Describe(Fields<BackgroundCameraAutoSize>& fields);
    void OnCreate() override { _camera = GetComponent<Camera>(); }
    void OnFirstFrame() override { FollowMainCamera(); }
    void OnUpdate() override;

    void FollowCameraSize(float size) { _camera->orthographicSize = size; }
    void SetRefreshUpdate(bool refresh) { isRefreshUpdate = refresh; }

    bool isRefreshUpdate = true;
    // Off, the camera fills the bars; on, it draws only where the main camera does.
    bool followViewport = false;

private:
    void FollowMainCamera();

    Ref<Camera> _camera;
};

}  // namespace Brelo::Module::Resolution
