/*
 * Holds the zoom button's state between presses, with the camera and the label that OnCreate looks
 * up from the two required references.
 */
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Module/Resolution/BackgroundCameraAutoSize.h"
#include "Module/Resolution/CameraAutoAspect.h"

namespace Brelo::Module::Resolution {

// A test button that zooms the camera, to see the background camera follow.
class ZoomInOutManager : public Component {
public:
    static void Describe(Fields<ZoomInOutManager>& fields);
    void OnCreate() override;
    void OnZoomInOut();

    Ref<CameraAutoAspect> cameraAutoAspect;
    Ref<BackgroundCameraAutoSize> backgroundCameraAutoSize;
    Ref<Button> zoomInOutButton;

private:
    void SetCanZoom(bool canZoom);
    void ShowLabel() { _zoomInOutText->SetText(_isZoomIn ? "Zoom In" : "Zoom Out"); }

    Ref<Camera> _cam;
    // The direction of the next press, which the label names; it flips when a zoom ends.
    bool _isZoomIn = true;
    bool _canZoomInOut = true;
    // Taken once in OnCreate; zooming out returns to it.
    float _startCamSize = 0;
    float _endCamSize = 0;
    Ref<Text> _zoomInOutText;
};

}  // namespace Brelo::Module::Resolution
