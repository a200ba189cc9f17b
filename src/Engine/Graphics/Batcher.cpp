#include "Engine/Graphics/Batcher.h"

namespace Engine {
namespace {

// Up to two texture pixels to a screen pixel, plain filtering misses none of them.
constexpr float kShrunkRatio = 2.2f;
// Down to about one and a half, the first halved copy shows all that its page would: beyond a ratio of the square root
// of two, the halves are what is sampled anyway.
constexpr float kFullSizeRatio = 1.6f;
constexpr size_t kLookBack = 32;
// A long strip of triangles is cut into pieces of this many indices for comparing frames.
constexpr size_t kPieceIndices = 3 * 8;

Rect ToRect(const PixelRect& r) { return {Vec2(r.x, r.y), Vec2(r.x + r.width, r.y + r.height)}; }

PixelRect ToPixels(Vec2 min, Vec2 max) {
    constexpr float kFarAway = 1e6f;
    const glm::ivec2 from = glm::clamp(min, -kFarAway, kFarAway);
    const glm::ivec2 to = glm::clamp(max, -kFarAway, kFarAway);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

PixelRect Nearest(const Rect& r) { return ToPixels(glm::round(r.min), glm::round(r.max)); }
PixelRect Covering(const Rect& r) { return ToPixels(glm::floor(r.min), glm::ceil(r.max)); }
float Area(const Rect& r) { return r.Size().x * r.Size().y; }
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Affine{b - a, c - a, {}}.Determinant()) / 2; }

// Of a picture's opaque part, what may be read with texels beyond it: the halves of a page shrunk three times are read
// two at a time, and each is eight texels of the page.
constexpr float kCoverMarginTexels = 24;
// And in screen pixels, for where the rasteriser puts the edges.
constexpr float kCoverMarginPixels = 1;

float AreaOf(const PixelRect& r) { return r.IsEmpty() ? 0 : float(r.width) * float(r.height); }

// The screen pixels whose every texel read lies in the quad's opaque part, given as texture coordinates: only where it
// stands upright on the screen, turned by quarters or not, so that a rectangle of texture is a rectangle of screen.
PixelRect Covered(std::span<const Batcher::ScreenVertex> corners, const Texture* texture, Rect opaque) {
    constexpr float kStraight = 1e-3f;
    const Vec2 alongU = corners[1].position - corners[0].position;
    const Vec2 alongV = corners[2].position - corners[0].position;
    const bool upright = (std::abs(alongU.y) < kStraight && std::abs(alongV.x) < kStraight) ||
                         (std::abs(alongU.x) < kStraight && std::abs(alongV.y) < kStraight);
    const Vec2 far = corners[0].position + alongU + alongV;
    if (!upright || glm::any(glm::greaterThan(glm::abs(corners[3].position - far), Vec2(kStraight)))) return {};
    const Vec2 uv = corners[0].uv;
    const Vec2 uvSize = corners[3].uv - uv;
    if (uvSize.x == 0 || uvSize.y == 0) return {};
    const Vec2 margin = texture ? kCoverMarginTexels / Vec2(texture->Width(), texture->Height()) : Vec2(0);
    const Vec2 from = glm::max(opaque.min + margin, glm::min(uv, corners[3].uv));
    const Vec2 to = glm::min(opaque.max - margin, glm::max(uv, corners[3].uv));
    if (!(from.x < to.x && from.y < to.y)) return {};
    const auto at = [&](Vec2 point) {
        const Vec2 share = (point - uv) / uvSize;
        return corners[0].position + share.x * alongU + share.y * alongV;
    };
    const Vec2 a = at(from), b = at(to);
    const Vec2 low = glm::ceil(glm::min(a, b) + kCoverMarginPixels);
    const Vec2 high = glm::floor(glm::max(a, b) - kCoverMarginPixels);
    if (!(low.x < high.x && low.y < high.y)) return {};
    return ToPixels(low, high);
}

// Premultiplied light with no alpha is added by the same blending that covers.
Pixel Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return Pixel::From((color * alpha).WithAlpha(additive ? 0 : alpha));
}

}  // namespace

void Batcher::BeginFrame(int width, int height, Color bars) {
    _screen = {0, 0, width, height};
    _vertices.clear();
    _indices.clear();
    _pieceEnds.clear();
    _commands = {{.kind = Command::Kind::Clear, .area = _screen, .clearColor = bars}};
    _figures = {};
    _awaited.clear();
}

void Batcher::Await(const Texture* texture) {
    if (texture && std::ranges::find(_awaited, texture) == _awaited.end()) _awaited.push_back(texture);
}

void Batcher::BeginView(const Affine& toScreen, const Rect& viewport, Color background) {
    _toScreen = toScreen;
    _view = toScreen.Inverse() * viewport;
    _viewport = Nearest(viewport).Within(_screen);
    if (background.a > 0) {
        if (_viewport == _screen) _commands.clear();
        _commands.push_back({.kind = Command::Kind::Clear, .area = _viewport, .clearColor = background.WithAlpha(1)});
    }
}

void Batcher::ResetPen() {
    _pen = {.style = {.clip = _viewport}};
    _savedPens.clear();
}

void Batcher::SetMaterial(const Material& material) {
    _pen.style.material = material.shader == Shader::Plain ? nullptr : &material;
    _pen.additive = material.additive;
}

void Batcher::PushClip(const Rect& worldArea) {
    _savedPens.push_back(_pen);
    _pen.style.clip = _pen.style.clip.Within(Nearest(_toScreen * worldArea));
}

void Batcher::Pop() {
    if (_savedPens.empty()) return;
    const Style saved = _savedPens.back().style;
    _savedPens.pop_back();
    _pen.style.clip = saved.clip;
    _pen.style.mask = saved.mask;
    _pen.style.outsideMask = saved.outsideMask;
}

void Batcher::BeginMask() {
    _pen.into = static_cast<int>(_masks.size());
    _masks.push_back({.layer = _pen.style.mask == kNone ? 0 : _masks[_pen.style.mask].layer + 1});
}

int Batcher::EndMask() {
    _pen.style.cutoff = 0;
    return std::exchange(_pen.into, kNone);
}

void Batcher::UseMask(int mask, bool outside) {
    _savedPens.push_back(_pen);
    _pen.style.mask = mask;
    _pen.style.outsideMask = outside;
    if (!outside) _pen.style.clip = _pen.style.clip.Within(_masks.at(mask).extent);
}

void Batcher::Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  const std::optional<Rect>& opaque) {
    const bool isMask = _pen.into != kNone;
    if (indices.size() < 3 || _pen.style.clip.IsEmpty()) return;
    if (!isMask && std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0.002f; })) return;

    const std::uint32_t first = _vertices.size();
    Rect bounds = Rect::Around(_toScreen * vertices[0].position);
    Color lastColor = kClear;
    Pixel packed;
    bool isSolid = true;
    for (const Vertex& vertex : vertices) {
        if (vertex.color != lastColor) {
            lastColor = vertex.color;
            packed = Premultiplied(lastColor.WithAlpha(lastColor.a * _pen.opacity), _pen.additive);
            isSolid &= packed.a == 255;
        }
        _vertices.push_back({_toScreen * vertex.position, vertex.uv, packed});
        bounds = bounds.Including(_vertices.back().position);
    }
    const Rect clip = ToRect(_pen.style.clip);
    const Rect seen{glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};
    if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return _vertices.resize(first);

    Style style = _pen.style;
    style.texture = texture;
    if (isMask) style.material = nullptr;
    Batch& batch = BatchFor(isMask ? _masks[_pen.into].shapes : _batches, style, seen);
    float pixels = 0;
    float uvArea = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const ScreenVertex* own = &_vertices[first];
        const ScreenVertex &a = own[indices[i]], &b = own[indices[i + 1]], &c = own[indices[i + 2]];
        pixels += Area(a.position, b.position, c.position);
        uvArea += Area(a.uv, b.uv, c.uv);
    }
    // A line, a trail or a rig's mesh is many pieces, so that a part of it that moves repaints only around itself.
    for (size_t i = 0; i < indices.size(); ++i) {
        batch.indices.push_back(first + indices[i]);
        if ((i + 1) % kPieceIndices == 0 || i + 1 == indices.size())
            batch.pieceEnds.push_back(static_cast<int>(batch.indices.size()));
    }
    batch.pixels += pixels * Area(seen) / Area(bounds);
    // What it hides: a plain, solid quad on the screen, or seen through all of a mask; or the part of a mask that
    // lets all through.
    const bool mayCover = opaque && vertices.size() == 4 && indices.size() == 6;
    if (mayCover && isMask && style.mask == kNone && style.cutoff < 1) {
        Mask& mask = _masks[_pen.into];
        const PixelRect whole = Covered({&_vertices[first], 4}, texture, *opaque).Within(style.clip);
        if (AreaOf(whole) > AreaOf(mask.whole)) std::tie(mask.whole, mask.wholeFrom) = std::tuple(whole, texture);
    } else if (mayCover && !isMask && !style.material && !_pen.additive && isSolid && !style.outsideMask) {
        PixelRect cover = Covered({&_vertices[first], 4}, texture, *opaque).Within(style.clip);
        const Texture* coverMask = nullptr;
        if (style.mask != kNone)
            std::tie(cover, coverMask) =
                std::tuple(cover.Within(_masks[style.mask].whole), _masks[style.mask].wholeFrom);
        if (AreaOf(cover) > AreaOf(batch.cover)) std::tie(batch.cover, batch.coverMask) = std::tuple(cover, coverMask);
    }
    const float texels = texture ? uvArea * texture->Width() * texture->Height() : 0;
    batch.shrunk |= texture && texels > pixels * kShrunkRatio * kShrunkRatio;
    batch.fullSize |= texture && texels <= pixels * kFullSizeRatio * kFullSizeRatio;

    if (isMask) _masks[_pen.into].extent = _masks[_pen.into].extent.Including(Covering(seen));
    if (style.mask != kNone) _masks[style.mask].needed = _masks[style.mask].needed.Including(Covering(seen));
}

// A shape may join an earlier batch as long as it touches nothing that is drawn in between.
Batcher::Batch& Batcher::BatchFor(std::vector<Batch>& batches, const Style& style, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(batches.size(), kLookBack); ++back) {
        Batch& batch = batches[batches.size() - back];
        if (batch.style == style) {
            batch.bounds = batch.bounds.Including(bounds);
            return batch;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    return batches.emplace_back(Batch{.style = style, .bounds = bounds});
}

void Batcher::EndView(float blurPixels) {
    for (const Batch& batch : _batches) {
        EmitMask(batch.style.mask);
        Emit(batch, kNone, _viewport);
    }
    if (blurPixels > 0 && !_viewport.IsEmpty()) EmitBlur(blurPixels);
    _batches.clear();
    _masks.clear();
    _maskInLayer.clear();
}

void Batcher::EmitMask(int index) {
    if (index == kNone) return;
    const Mask& mask = _masks[index];
    _maskInLayer.resize(std::max<size_t>(_maskInLayer.size(), mask.layer + 1), kNone);
    if (std::exchange(_maskInLayer[mask.layer], index) == index) return;

    _commands.push_back(
        {.kind = Command::Kind::Clear, .target = mask.layer, .area = mask.needed, .clearColor = kClear});
    for (const Batch& shapes : mask.shapes) {
        EmitMask(shapes.style.mask);
        Emit(shapes, mask.layer, mask.needed);
    }
}

void Batcher::Emit(const Batch& batch, int target, const PixelRect& area) {
    const PixelRect seen = batch.style.clip.Within(area);
    if (Covering(batch.bounds).Within(seen).IsEmpty()) return;
    _commands.push_back({.kind = Command::Kind::Draw,
                         .target = target,
                         .area = seen,
                         .style = batch.style,
                         .maskLayer = batch.style.mask == kNone ? kNone : _masks[batch.style.mask].layer,
                         .shrunk = batch.shrunk,
                         .fullSize = batch.fullSize,
                         .pixels = batch.pixels,
                         .firstIndex = static_cast<int>(_indices.size()),
                         .indexCount = static_cast<int>(batch.indices.size()),
                         .firstPiece = static_cast<int>(_pieceEnds.size()),
                         .pieceCount = static_cast<int>(batch.pieceEnds.size()),
                         .cover = target == kNone ? batch.cover.Within(seen) : PixelRect{},
                         .coverMask = batch.coverMask});
    _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    _pieceEnds.insert(_pieceEnds.end(), batch.pieceEnds.begin(), batch.pieceEnds.end());
    ++_figures.drawCalls;
    _figures.overdraw +=
        std::min(batch.pixels, target == kNone ? batch.pixels : Area(ToRect(seen))) / Area(ToRect(_screen));
}

void Batcher::EmitBlur(float pixels) {
    // The blur works at half size, which alone softens the picture; a slight one is therefore only blended in.
    constexpr float kFullStrengthPixels = 1.5f;
    const Pixel strength = Pixel::From(kWhite * (pixels / kFullStrengthPixels));
    const Rect area = ToRect(_viewport);
    _commands.push_back({.kind = Command::Kind::Blur,
                         .area = _viewport,
                         .blurPixels = pixels,
                         .firstIndex = static_cast<int>(_indices.size()),
                         .indexCount = 6});
    for (const int corner : {0, 1, 2, 2, 1, 3}) _indices.push_back(_vertices.size() + corner);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        _vertices.push_back({area.min + uv * area.Size(), uv, strength});
    }
    // Two passes over a quarter of the pixels, and one over all of them.
    _figures.drawCalls += 3;
    _figures.overdraw += 1.5f * Area(area) / Area(ToRect(_screen));
}

}  // namespace Engine
