#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// An upright orthographic view, centred on its object. What no camera's viewport covers is black.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    // The oldest camera with isMain that is switched on, or empty.
    static Ref<Camera> Main();
    // The running cameras, in the order they draw.
    static std::vector<Camera*> All();

    Camera();

    // The viewport in screen pixels.
    Rect PixelViewport() const;
    float Aspect() const { return PixelViewport().Size().x / PixelViewport().Size().y; }
    // The part of the world that it shows.
    Rect View() const { return Rect::Around(Position(), Vec2(Aspect(), 1) * (2 * orthographicSize)); }
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse() * point; }
    bool Sees(int layer) const { return layers.empty() || std::ranges::count(layers, layer) > 0; }

    // Half the height of the view.
    float orthographicSize = 3.6f;
    // As fractions of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    bool isMain = true;
    // A deeper camera draws later, on top.
    int depth = 0;
    // Empty for every layer.
    std::vector<int> layers;
    // Fills the viewport first; a clear colour keeps what earlier cameras drew.
    Color backgroundColor = kWhite;
    // Blurs the viewport once this camera has drawn: the spread in design pixels, 0 for sharp.
    float blur = 0;
};

}  // namespace Engine
