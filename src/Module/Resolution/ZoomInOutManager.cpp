/*
 * Toggles a camera between its starting orthographic size and half of it at the press of a button.
 * The button is locked while the tween runs, and only the tween's end flips the direction and the
 * label.
 */
#include "Module/Resolution/ZoomInOutManager.h"

#include "Engine/Content/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Brelo::Module::Resolution {

REGISTER_COMPONENT(ZoomInOutManager);

void ZoomInOutManager::Describe(Fields<ZoomInOutManager>& fields) {
    fields.Required("cameraAutoAspect", &ZoomInOutManager::cameraAutoAspect)
        .Optional("backgroundCameraAutoSize", &ZoomInOutManager::backgroundCameraAutoSize)
        .Required("zoomInOutButton", &ZoomInOutManager::zoomInOutButton)
        .Method("OnZoomInOut", &ZoomInOutManager::OnZoomInOut);
}

void ZoomInOutManager::OnCreate() {
    _cam = cameraAutoAspect->GetComponent<Camera>();
    _zoomInOutText = zoomInOutButton->GetComponentInChildren<Text>();
    _startCamSize = _cam->orthographicSize;
    ShowLabel();
}

void ZoomInOutManager::OnZoomInOut() {
    if (!_canZoomInOut) return;
    SetCanZoom(false);
    // _isZoomIn tells what this press does: from a start size of 5, the first goes to 2.5 and the
    // next back to 5.
    _endCamSize = _isZoomIn ? _startCamSize / 2 : _startCamSize;
    Tweens::Value(_cam, _cam->orthographicSize, _endCamSize, 1).OnComplete(this, [this] {
        SetCanZoom(true);
        _isZoomIn = !_isZoomIn;
        ShowLabel();
    });
}

void ZoomInOutManager::SetCanZoom(bool canZoom) {
    _canZoomInOut = canZoom;
    zoomInOutButton->SetInteractable(canZoom);
}

}  // namespace Brelo::Module::Resolution
