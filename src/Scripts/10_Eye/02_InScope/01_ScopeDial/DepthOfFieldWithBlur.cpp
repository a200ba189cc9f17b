/*
 * Lets one camera follow the main camera and blurs what it draws. Apply runs on creation and again
 * in the late update, so a new blurSize needs no further call. It copies the viewport, size and
 * position from the main camera before KeepTo narrows them, so the narrowing never adds up from
 * frame to frame.
 */
#include "Scripts/10_Eye/02_InScope/01_ScopeDial/DepthOfFieldWithBlur.h"

namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial {

REGISTER_COMPONENT(DepthOfFieldWithBlur);

void DepthOfFieldWithBlur::Describe(Fields<DepthOfFieldWithBlur>& fields) {
    OPTIONAL_FIELDS(dofCamera, focusDistance, focusRange, blurSize, spreadPerUnit, groundCamera, coatColors, face);
    fields.Optional("blurArea", &DepthOfFieldWithBlur::blurArea);
}

void DepthOfFieldWithBlur::OnCreate() {
    // Without a field, the camera on this object is used; with neither, the component turns itself
    // off.
    if (!dofCamera) dofCamera = GetComponent<Camera>();
    if (!dofCamera) {
        Log::Error("Please assign a shader in the inspector.");
        SetEnabled(false);
        return;
    }
    const Ref<Camera> ground = groundCamera ? groundCamera : dofCamera;
    // A skin without an entry leaves the camera's background colour as it was.
    if (const auto coat = coatColors.find(GameData::Instance().SkinName()); coat != coatColors.end())
        ground->backgroundColor = coat->second;
    if (face) face->Initialize(GameData::Instance().SkinName());
    Apply();
}

void DepthOfFieldWithBlur::Apply() {
    if (!dofCamera) return;
    // A negative size counts as sharp. A size of 8 at a spread of 3 gives a blur of 24.
    dofCamera->blur = std::max(0.0f, blurSize) * spreadPerUnit;
    if (const Ref<Camera> main = Camera::Main(); main && main != dofCamera) {
        dofCamera->viewport = main->viewport;
        dofCamera->orthographicSize = main->orthographicSize;
        dofCamera->Object().SetPosition(main->Position());
        if (dofCamera->blur > 0 && blurArea.Size().x > 0 && blurArea.Size().y > 0) KeepTo(blurArea);
    }
}

void DepthOfFieldWithBlur::KeepTo(const Rect& area) {
    // The same world on the same pixels as the main camera, in a smaller window.
    const Rect view = Camera::Main()->View();
    // The area's corners as shares of the view, cut off at its edges: in a view from -10 to 10, an
    // area from -5 to 5 gives 0.25 and 0.75.
    const Vec2 low = glm::clamp((area.min - view.min) / view.Size(), Vec2(0), Vec2(1));
    const Vec2 high = glm::clamp((area.max - view.min) / view.Size(), Vec2(0), Vec2(1));
    // An area wholly outside the view leaves the camera on the full window.
    if (high.x <= low.x || high.y <= low.y) return;
    const Rect full = dofCamera->viewport;
    dofCamera->viewport = {full.min + low * full.Size(), full.min + high * full.Size()};
    // The size shrinks with the window's height, or the picture would change its scale. In the
    // example both are halved, and the centre lands at -10 + 0.5 * 20 = 0.
    dofCamera->orthographicSize *= high.y - low.y;
    dofCamera->Object().SetPosition(view.min + (low + high) / 2.0f * view.Size());
}

void DepthOfFieldWithBlur::OnDisable() {
    if (dofCamera) dofCamera->blur = 0;
}

}  // namespace Pomuru_Vetaria::Scripts::_10_Eye::_02_InScope::_01_ScopeDial
