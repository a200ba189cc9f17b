/*
 * Copies the main camera's orthographic size to the camera beside it, once in the first frame and
 * then in each update while isRefreshUpdate is set.
 */
#include "Module/Resolution/BackgroundCameraAutoSize.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(BackgroundCameraAutoSize);

void BackgroundCameraAutoSize::Describe(Fields<BackgroundCameraAutoSize>& fields) {
    fields.Optional("isRefreshUpdate", &BackgroundCameraAutoSize::isRefreshUpdate)
        .Optional("followViewport", &BackgroundCameraAutoSize::followViewport);
}

void BackgroundCameraAutoSize::OnUpdate() {
    if (isRefreshUpdate) FollowMainCamera();
}

void BackgroundCameraAutoSize::FollowMainCamera() {
    const Ref<Camera> main = Camera::Main();
    // Without a main camera the last values stay in force.
    if (!main) return;
    FollowCameraSize(main->orthographicSize);
    // Turning followViewport off stops the copying but does not restore an earlier viewport.
    if (followViewport) _camera->viewport = main->viewport;
}

}  // namespace Brelo::Module::Resolution
