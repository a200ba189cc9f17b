#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Resolution {

// How much of the world the screen shows. The main camera's CameraAutoAspect keeps it up to date.
class ResolutionManager : public Core::PersistentSingleton<ResolutionManager> {
public:
    static constexpr int PPU = 100;
    static constexpr float MAX_ASPECT = 19.5f / 9;
    static constexpr float MIN_ASPECT = 4.0f / 3;
    static constexpr float DEFAULT_ASPECT = 16.0f / 9;
    static constexpr int DEFAULT_SAFETY_AREA_WIDTH = 1280;
    static constexpr int DEFAULT_SAFETY_AREA_HEIGHT = 720;
    // The bars beside a screen of another shape: the warm ink of the faces' outlines, which frames a room as a
    // picture is framed and is never mistaken for part of it.
    static constexpr Color BAR_COLOR{0x43 / 255.0f, 0x26 / 255.0f, 0x2b / 255.0f, 1};

    // Half the width and half the height of the visible game area, in units.
    Vec2 GameRealSize() const { return _gameRealSize; }
    void SetGameRealSize(Vec2 size) { Change(_gameRealSize, size); }
    // Its whole width and height in screen pixels.
    Vec2 GameRealResolution() const { return _gameRealResolution; }
    void SetGameRealResolution(Vec2 resolution) { Change(_gameRealResolution, resolution); }

    // Raised before the new value is stored.
    Event<> OnChangedResolution;
    Vec2 currentSafetyArea{DEFAULT_SAFETY_AREA_WIDTH, DEFAULT_SAFETY_AREA_HEIGHT};

private:
    void Change(Vec2& stored, Vec2 value);

    Vec2 _gameRealSize;
    Vec2 _gameRealResolution;
};

}  // namespace Brelo::Module::Resolution
