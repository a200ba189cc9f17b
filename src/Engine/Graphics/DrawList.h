#pragma once

#include <span>

#include "Engine/Graphics/Material.h"

namespace Engine {

class Batcher;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// What a renderer draws into. Positions are in the world, and later shapes cover earlier ones. A null texture is plain
// white. Textures and materials must last until the frame has been painted. Each renderer starts with a fresh state.
class DrawList {
public:
    explicit DrawList(Batcher& batcher) : _batcher(batcher) {}

    // The sprite at its own size, its pivot on the origin of toWorld.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color color = kWhite);
    // The sprite stretched over the area, except its border, which is drawn borderScale times its size in units.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color color, float borderScale = 1);
    // Where `opaque` gives the texture coordinates of a part that is wholly opaque, the painter need not paint what
    // it hides.
    void AddQuad(const Texture* texture, const Affine& toWorld, const Rect& area, const Rect& uv, Color color,
                 const std::optional<Rect>& opaque = std::nullopt);
    void AddRectangle(const Affine& toWorld, const Rect& area, Color color) {
        AddQuad(nullptr, toWorld, area, kWholeUv, color, kWholeUv);
    }
    // Three indices to a triangle, wound either way.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    // These hold for the shapes that follow. Adding light costs no draw call.
    void SetMaterial(const Material& material);
    void SetAdditive(bool additive);
    void SetOpacity(float opacity);

    // Shapes are cut to the upright rectangle, and to those pushed before it.
    void PushClip(const Rect& worldArea);
    void PopClip();
    // The shapes added between BeginMask and EndMask are not seen; they cut those that follow, until PopMask. Masks
    // nest.
    void BeginMask(float alphaCutoff = 0.5f);
    void EndMask();
    void PopMask();

    // The part of the world in view, and the screen pixels to one of its units.
    Rect View() const;
    float PixelsPerUnit() const;

private:
    static constexpr Rect kWholeUv{{0, 0}, {1, 1}};
    Batcher& _batcher;
};

}  // namespace Engine
