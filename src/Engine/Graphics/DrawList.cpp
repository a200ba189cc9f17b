/*
 * Turns sprites, sliced pictures and plain quads into vertices and indices for the Batcher, which
 * holds all the drawing state. Each picture ends up in AddQuad, which moves the corners into the
 * world; AddTriangles passes its vertices on as they are. The remaining calls hand state, clips
 * and masks straight to the Batcher, so they act in the order they are made, between the shapes.
 */
#include "Engine/Graphics/DrawList.h"

#include "Engine/Graphics/Batcher.h"

namespace Engine {
namespace {

// Where a sliced picture is cut along one axis. Margins that do not fit shrink together.
std::array<float, 4> Cuts(float from, float to, float firstMargin, float lastMargin) {
    // Margins of 8 and 12 on a length of 10 are halved, which gives cuts at 0, 4, 4 and 10 and
    // leaves no middle.
    const float margins = firstMargin + lastMargin;
    const float fit = margins > to - from && margins > 0 ? (to - from) / margins : 1;
    return {from, from + firstMargin * fit, to - lastMargin * fit, to};
}

}  // namespace

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
    AddQuad(sprite.texture.get(), toWorld, sprite.Bounds(), sprite.Uv(), color, sprite.OpaqueUv());
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color color,
                         float borderScale) {
    const auto [left, bottom, right, top] = sprite.border;
    const Rect uv = sprite.Uv();
    // Converts border widths from units to texture coordinates. If 2 units span 0.5 of the
    // texture, a border of 0.4 takes 0.1. borderScale is left out of `u` and `v`, since it changes
    // how large the border is drawn and not which part of the texture it shows.
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    const auto x = Cuts(area.min.x, area.max.x, left * borderScale, right * borderScale);
    const auto y = Cuts(area.min.y, area.max.y, bottom * borderScale, top * borderScale);
    const auto u = Cuts(uv.min.x, uv.max.x, left * uvPerUnit.x, right * uvPerUnit.x);
    const auto v = Cuts(uv.min.y, uv.max.y, bottom * uvPerUnit.y, top * uvPerUnit.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border or a squeezed-out middle gives a cell without area, which is
            // skipped.
            if (x[column] == x[column + 1] || y[row] == y[row + 1]) continue;
            AddQuad(sprite.texture.get(), toWorld, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                    {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color, sprite.OpaqueUv());
        }
    }
}

void DrawList::AddQuad(const Texture* texture, const Affine& toWorld, const Rect& area, const Rect& uv, Color color,
                       const std::optional<Rect>& opaque) {
    // The corners run lower left, lower right, upper left, upper right, and the two triangles
    // share the diagonal between 1 and 2.
    static constexpr int kIndices[] = {0, 1, 2, 2, 1, 3};
    const Vertex corners[] = {{toWorld * area.min, uv.min, color},
                              {toWorld * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}, color},
                              {toWorld * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}, color},
                              {toWorld * area.max, uv.max, color}};
    _batcher.Add(texture, corners, kIndices, opaque);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    _batcher.Add(texture, vertices, indices);
}

void DrawList::SetMaterial(const Material& material) { _batcher.SetMaterial(material); }
void DrawList::SetAdditive(bool additive) { _batcher.SetAdditive(additive); }
void DrawList::SetOpacity(float opacity) { _batcher.SetOpacity(opacity); }
void DrawList::PushClip(const Rect& worldArea) { _batcher.PushClip(worldArea); }
// PopMask makes the same call, which is not told what to remove. Clips and masks therefore have to
// be closed in the reverse of the order they were opened.
void DrawList::PopClip() { _batcher.Pop(); }

void DrawList::BeginMask(float alphaCutoff) {
    _batcher.BeginMask();
    _batcher.SetCutoff(alphaCutoff);
}

void DrawList::EndMask() { _batcher.UseMask(_batcher.EndMask(), false); }
void DrawList::PopMask() { _batcher.Pop(); }
Rect DrawList::View() const { return _batcher.View(); }
float DrawList::PixelsPerUnit() const { return _batcher.PixelsPerUnit(); }

}  // namespace Engine
