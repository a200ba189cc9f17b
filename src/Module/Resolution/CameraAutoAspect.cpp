/*
 * Fits the design area into the screen and leaves bars where the aspect is out of range.
 * RefreshResolution sets the camera's size, derives the visible game area from it, publishes that
 * to ResolutionManager and sets the viewport last. The order matters, since the later steps read
 * what SetCameraSize stored.
 */
#include "Module/Resolution/CameraAutoAspect.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Screen.h"

namespace Brelo::Module::Resolution {
namespace {

// At 100 pixels per unit, 1280 by 720 gives 6.4 by 3.6.
Vec2 HalfInUnits(Vec2 pixels) { return pixels / float(ResolutionManager::PPU) / 2.0f; }

// What the bars leave of something with the screen's shape.
Vec2 WithoutBars(Vec2 size) {
    // Only the side that is too long is cut: 2400 by 1000 has an aspect of 2.4, so the width drops
    // to about 2167 and the height stays.
    if (Screen::Aspect() > ResolutionManager::MAX_ASPECT) return {size.y * ResolutionManager::MAX_ASPECT, size.y};
    if (Screen::Aspect() < ResolutionManager::MIN_ASPECT) return {size.x, size.x / ResolutionManager::MIN_ASPECT};
    return size;
}

}  // namespace

REGISTER_COMPONENT(CameraAutoAspect);

void CameraAutoAspect::Describe(Fields<CameraAutoAspect>& fields) {
    fields.Optional("isRefreshPerUpdate", &CameraAutoAspect::isRefreshPerUpdate);
}

void CameraAutoAspect::OnCreate() {
    _camera = GetComponent<Camera>();
    SetSafetyArea(ResolutionManager::DEFAULT_SAFETY_AREA_WIDTH, ResolutionManager::DEFAULT_SAFETY_AREA_HEIGHT);
    Screen::SetBarColor(ResolutionManager::BAR_COLOR);
    RefreshResolution();
}

void CameraAutoAspect::OnUpdate() {
    if (isRefreshPerUpdate) RefreshResolution();
}

void CameraAutoAspect::SetSafetyArea(int width, int height) {
    // Takes effect at the next RefreshResolution, so OnCreate calls this first.
    ResolutionManager::Instance().currentSafetyArea = _deviceSafetyArea = Vec2(width, height);
}

void CameraAutoAspect::RefreshResolution() {
    SetCameraSize(_deviceSafetyArea);
    _gameRealSize = GetRealGameSize();
    ResolutionManager::Instance().SetGameRealSize(_gameRealSize);
    ResolutionManager::Instance().SetGameRealResolution(GetRealGameResolution());
    SetViewportRect(_gameRealSize);
}

void CameraAutoAspect::SetCameraSize(Vec2 safetyArea) {
    const float aspect = Screen::Aspect();
    const Vec2 half = HalfInUnits(safetyArea);
    // Narrow screens fit the width and wide ones the height. At 16:9 both give 3.6, while 4:3
    // gives 6.4 / 1.333 = 4.8, which shows more above and below.
    _cameraOrthograpicSize = aspect <= ResolutionManager::DEFAULT_ASPECT ? half.x / aspect : half.y;
    _cameraOrthograpicSizeWidth = _cameraOrthograpicSize * aspect;
    _camera->orthographicSize = _cameraOrthograpicSize;
}

Vec2 CameraAutoAspect::GetRealGameSize() const {
    return WithoutBars({_cameraOrthograpicSizeWidth, _cameraOrthograpicSize});
}

Vec2 CameraAutoAspect::GetRealGameResolution() { return WithoutBars(Screen::Size()); }

void CameraAutoAspect::SetViewportRect(Vec2 gameSize) {
    // The quotient is the share of the screen without bars, centred: 1 by 1 within the range, and
    // about 0.9 of the width at an aspect of 2.4.
    _camera->viewport =
        Rect::Around({0.5f, 0.5f}, gameSize / Vec2(_cameraOrthograpicSizeWidth, _cameraOrthograpicSize));
    if (Screen::Aspect() <= ResolutionManager::MIN_ASPECT) {
        // Bars above and below shorten the viewport, so the camera's half height must shrink too.
        // At an aspect of 1, SetCameraSize gives 6.4 and the viewport is 0.75 high; 4.8 keeps the
        // half width at 6.4.
        _camera->orthographicSize = HalfInUnits(_deviceSafetyArea).x / ResolutionManager::MIN_ASPECT;
    }
}

}  // namespace Brelo::Module::Resolution
