#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

class Graphic;

// Draws the graphics and renderers below it in hierarchy order, all at its own sorting order. A canvas inside another
// keeps its place there and only has a sorting order of its own.
class Canvas final : public Renderer {
public:
    enum class Mode {
        // Fills its camera's view, among the sprites. With no camera at all it is an overlay.
        Camera,
        // Fills the screen, above every camera. World positions below it are screen pixels.
        Overlay,
        // Stays where its object is.
        World,
    };

    static void Describe(Fields<Canvas>& fields);
    // Brings every canvas's size and layout up to date now, instead of at the end of the step.
    static void RefreshAll();

    Canvas();

    // The camera it is seen through: worldCamera, or else the main one. Null for an overlay.
    Camera* ViewCamera() const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    // The frontmost graphic that catches a pointer there.
    Graphic* GraphicAt(Vec2 screenPoint) const;
    void Refresh();

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera* camera) const override { return camera == ViewCamera(); }
    void OnLoaded() override;
    void OnEnable() override { Refresh(); }

    Mode renderMode = Mode::Camera;
    Ref<Camera> worldCamera;

private:
    const Canvas* Outer() const;
    void FillView();
};

}  // namespace Engine
