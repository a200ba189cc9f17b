#include "Module/Resolution/BackgroundCameraAutoSize.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(BackgroundCameraAutoSize);

void BackgroundCameraAutoSize::Describe(Fields<BackgroundCameraAutoSize>& fields) {
    fields.Optional("isRefreshUpdate", &BackgroundCameraAutoSize::isRefreshUpdate);
}

void BackgroundCameraAutoSize::OnUpdate() {
    if (isRefreshUpdate) FollowMainCamera();
}

void BackgroundCameraAutoSize::FollowMainCamera() {
    if (const Ref<Camera> main = Camera::Main()) FollowCameraSize(main->orthographicSize);
}

}  // namespace Brelo::Module::Resolution
