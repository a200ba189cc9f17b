/*
 * Maps the world onto the screen and finds the cameras to use. Constructing a camera enters it in
 * the roster, which Main and All search; the mapping is worked out anew from position, size and
 * viewport at each call.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("orthographicSize", &Camera::orthographicSize)
        .Optional("viewport", &Camera::viewport)
        .Optional("isMain", &Camera::isMain)
        .Optional("depth", &Camera::depth)
        .Optional("layers", &Camera::layers)
        .Optional("backgroundColor", &Camera::backgroundColor)
        .Optional("blur", &Camera::blur);
}

Ref<Camera> Camera::Main() {
    // Not only running ones: objects created ahead of the camera in the same load ask for it too.
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera && camera->isMain && camera->IsEnabled() && camera->Object().IsActive()) return camera;
    }
    return {};
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Roster<Camera>::Running();
    // Stable, so cameras of equal depth keep the roster's order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera::Camera() { Roster<Camera>::Join(*this); }

Rect Camera::PixelViewport() const { return {viewport.min * Screen::Size(), viewport.max * Screen::Size()}; }

Affine Camera::ToScreen() const {
    const Rect pixels = PixelViewport();
    // Height alone sets the scale: 720 pixels at size 3.6 give 720 / 7.2 = 100 per unit, and a
    // wider viewport shows more.
    const float pixelsPerUnit = pixels.Size().y / (2 * orthographicSize);
    return Affine::From(pixels.Center() - Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace Engine
