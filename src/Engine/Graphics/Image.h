#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
    bool operator==(const Pixel&) const = default;
};

// A block of pixels, from its bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Including(const PixelRect& other) const;
    PixelRect Within(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// Pixels on the CPU, row by row from the bottom left.
struct Image {
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    // Nothing when the bytes are no PNG or a side is over the limit, which is checked before decoding.
    static std::optional<Image> Decode(std::string_view bytes, int maxSide = kMaxSide);
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    PixelRect Area() const { return {0, 0, width, height}; }

    // Multiplies the colours by their alpha, unless that is done already.
    void Premultiply();
    Image Cropped(PixelRect block) const;
    // Smooth in both directions.
    Image Resized(int newWidth, int newHeight) const;
    // Half as wide and high, at least one pixel, each pixel the mean of a block of four; an odd last column or row is
    // left out. For premultiplied colours, which average without bleeding.
    Image Halved() const;
    // Replaces the pixels there; what falls outside is left out.
    void Paste(const Image& other, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    // The colours have been multiplied by their alpha already, as a text rasteriser leaves them.
    bool premultiplied = false;
};

}  // namespace Engine
