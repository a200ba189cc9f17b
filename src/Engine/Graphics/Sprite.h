#pragma once

#include <future>
#include <span>

#include "Engine/Graphics/Texture.h"

namespace Engine {

// A block of a texture with a pivot and a size in the world. Held as Asset<Sprite> and written "atlas#name".
class Sprite {
public:
    // Margins in units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    static Asset<Sprite> Load(const std::string& path);
    // The whole texture. The pivot is a fraction of its size.
    static Asset<Sprite> FromTexture(Asset<Texture> texture, float pixelsPerUnit = kPixelsPerUnit,
                                     Vec2 pivot = {0.5f, 0.5f});

    // In units, round the pivot.
    Rect Bounds() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    Vec2 Size() const { return Vec2(rect.width, rect.height) / pixelsPerUnit; }
    // Its texture coordinates.
    Rect Uv() const {
        const Vec2 page(texture->Width(), texture->Height());
        return {Vec2(rect.x, rect.y) / page, Vec2(rect.x + rect.width, rect.y + rect.height) / page};
    }

    // Texture coordinates of where it is wholly opaque, if that is worth knowing.
    std::optional<Rect> OpaqueUv() const {
        if (opaque.IsEmpty()) return std::nullopt;
        const Vec2 page(texture->Width(), texture->Height());
        return Rect{Vec2(opaque.x, opaque.y) / page, Vec2(opaque.x + opaque.width, opaque.y + opaque.height) / page};
    }

    // A copy of its pixels, at pixelsPerUnit.
    Image ReadPixels() const { return texture->Read(rect); }
    std::future<Image> ReadPixelsLater() const { return texture->ReadLater(rect); }
    // A closed path round each solid island, anticlockwise, in units round the pivot. Traced on first use.
    const std::vector<std::vector<Vec2>>& Outline() const;
    // Starts tracing it on a thread of its own, for a sprite whose outline is soon to be asked for: reading a page of
    // the game's data takes tens of milliseconds, which the frame that asks then need not spend. Outline waits for
    // whatever is left of it.
    void TraceOutlineSoon() const;
    // The same for several, on one thread, a page at a time: each page is read once for all its sprites.
    static void TraceOutlinesSoon(std::span<const Asset<Sprite>> sprites);

    std::string name;
    Asset<Texture> texture;
    PixelRect rect;
    // A fraction of the size, from the bottom left; it may lie outside.
    Vec2 pivot{0.5f, 0.5f};
    // Texture pixels: 150 for a sprite baked at density 1.5.
    float pixelsPerUnit = kPixelsPerUnit;
    Border border;
    // Texture pixels, like rect, of a rectangle of it that is wholly opaque; empty when none is known.
    PixelRect opaque;

private:
    using Paths = std::vector<std::vector<Vec2>>;
    static void Trace(std::span<const Sprite* const> sprites);
    mutable std::optional<Paths> _outline;
    mutable std::shared_future<Paths> _tracing;
    // The thread tracing it, which the last of the sprites that it traces waits for as it goes.
    mutable std::shared_ptr<std::future<void>> _tracer;
};

}  // namespace Engine
