#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/Image.h"

namespace Bake {

// All that decides the pixels of one picture. Lengths are design pixels.
struct Recipe {
    std::string Key() const;

    // The inside of an <svg> element.
    std::string drawing;
    float density = 1;
    std::optional<Engine::Rect> box;
    // A side that is drawn nearly all along ends there, so that walls and panels meet without a seam. Other sides get
    // a clear pixel, which keeps them smooth when turned.
    bool keepsSolidSides = false;
    bool hasMargin = true;
    float edgeWidth = 0;
    Engine::Color edgeColor;
    std::optional<Engine::Color> flatColor;
    std::optional<float> greyOpacity;
};

// Straight alpha, row by row from the top.
struct Picture {
    // Empty when the recipe draws nothing. Throws when it cannot be drawn.
    static Picture Render(const Recipe& recipe);

    // The largest upright rectangle of wholly opaque pixels, from the top left; empty when there is none.
    Engine::PixelRect OpaqueArea() const;

    Engine::Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Engine::Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    std::string_view Bytes() const { return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4}; }

    int width = 0;
    int height = 0;
    // Where the drawing's 0 0 lies, in pixels from the top left.
    Engine::Vec2 origin;
    std::vector<Engine::Pixel> pixels;
};

}  // namespace Bake
