#pragma once

#include "Engine/Graphics/Camera.h"
#include "Module/Resolution/ResolutionManager.h"

namespace Brelo::Module::Resolution {

// Keeps the whole design area in its camera's view, with bars on screens narrower than 4:3 or wider than 19.5:9.
class CameraAutoAspect : public Component {
public:
    static void Describe(Fields<CameraAutoAspect>& fields);
    void OnCreate() override;
    void OnUpdate() override;

    void SetSafetyArea(int width, int height);
    void RefreshResolution();
    void SetCameraSize(Vec2 safetyArea);
    Vec2 GetRealGameSize() const;
    static Vec2 GetRealGameResolution();
    void SetViewportRect(Vec2 gameSize);

    // While set, any other change of the camera's size is undone each frame.
    bool isRefreshPerUpdate = true;

private:
    Ref<Camera> _camera;
    Vec2 _deviceSafetyArea;
    Vec2 _gameRealSize;
    // Half the height and half the width of the whole screen, bars included.
    float _cameraOrthograpicSize = 0;
    float _cameraOrthograpicSizeWidth = 0;
};

}  // namespace Brelo::Module::Resolution
