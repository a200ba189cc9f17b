/*
 * Turns a line of points into a ribbon of triangles, either in flat colour with soft sides or
 * covered by a sprite. Draw passes the points to RibsAlong, which makes cuts across the line, each
 * with its distance from the start; Ribbon turns each cut into a row of vertices and joins it to
 * the row before. Rows must therefore be added in line order, and one ribbon holds rows of one
 * kind only.
 */
#include "Engine/Graphics/Stroke.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/DrawList.h"

namespace Engine {
namespace {

constexpr int kCapSteps = 5;
constexpr float kLongestMitre = 2;

// One cut across the ribbon.
struct Rib {
    Vec2 center;
    // Where its two halves point, for a half width of one.
    Vec2 left, right;
    // Measured along the line from its first point; width, colour and tiling all follow from it.
    float distance;
};

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// Neighbouring points that nearly coincide are merged first, since they give no direction to
// normalise. Fewer than two points left means no ribs, which Draw takes as nothing to draw.
std::vector<Rib> RibsAlong(std::vector<Vec2> points) {
    points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return distance(a, b) < 1e-4f; }),
                 points.end());
    std::vector<Rib> ribs;
    if (points.size() < 2) return ribs;
    for (size_t i = 0; i < points.size(); ++i) {
        // Clamped so that the first and last points use their one segment both as the way in and
        // as the way out.
        const size_t ahead = std::min(i + 1, points.size() - 1);
        const size_t behind = std::max<size_t>(i, 1) - 1;
        const Vec2 in = Normalized(points[behind + 1] - points[behind]);
        const Vec2 out = Normalized(points[ahead] - points[ahead - 1]);
        // Where the line doubles straight back, the two directions cancel out and their sum has no
        // usable heading.
        const Vec2 heading = length(in + out) > 1e-3f ? Normalized(in + out) : in;
        // Lengthened at a corner so that the ribbon keeps its width: a right angle gives 1 / 0.71,
        // about 1.41. The limit stops a sharp turn from growing a long spike, at twice the half
        // width.
        const Vec2 left = LeftOf(heading) / std::max(dot(heading, in), 1 / kLongestMitre);
        ribs.push_back(
            {points[i], left, -left, i == 0 ? 0 : ribs.back().distance + distance(points[i - 1], points[i])});
    }
    return ribs;
}

// A round end is a few more ribs on the same spot, whose halves fold together.
void AddCaps(std::vector<Rib>& ribs) {
    // Copies, because the insertions below move the elements. The distance stays that of the end,
    // so a cap keeps its width and colour.
    const Rib first = ribs.front();
    const Rib last = ribs.back();
    for (int step = 1; step <= kCapSteps; ++step) {
        const float fold = 90.0f * step / kCapSteps;
        ribs.insert(ribs.begin(), {first.center, Rotated(first.left, fold), Rotated(first.right, -fold), 0});
        ribs.push_back({last.center, Rotated(last.left, -fold), Rotated(last.right, fold), last.distance});
    }
}

// Needs two ribs at different distances: from 2 to 6, a cut at 3 gives t = 0.25.
Rib Between(const Rib& from, const Rib& to, float distance) {
    const float t = (distance - from.distance) / (to.distance - from.distance);
    return {Lerp(from.center, to.center, t), Lerp(from.left, to.left, t), Lerp(from.right, to.right, t), distance};
}

// Rows of vertices, each joined to the row before.
class Ribbon {
public:
    Ribbon(const Stroke& stroke, float length) : _stroke(stroke), _length(length) {}

    // The colour fades out over one screen pixel at each side.
    void AddFlatRow(const Rib& rib, float pixel) {
        const Color color = ColorAt(rib);
        const Color rim = _stroke.edgeWidth > 0 ? _stroke.edgeColor.WithAlpha(_stroke.edgeColor.a * color.a) : color;
        const float core = HalfWidthAt(rib);
        const float outer = core + _stroke.edgeWidth;
        // Offsets from the centre outwards. With no edge, the first three fall on the same spot
        // and only the fade to clear remains.
        const std::pair<float, Color> bands[] = {{core - pixel / 2, color},
                                                 {std::min(core + pixel / 2, outer - pixel / 2), rim},
                                                 {outer - pixel / 2, rim},
                                                 {outer + pixel / 2, rim.WithAlpha(0)}};
        constexpr int kBands = std::size(bands);
        for (int i = -kBands; i <= kBands; ++i) {
            const auto [offset, shade] = i == 0 ? std::pair(0.0f, color) : bands[std::abs(i) - 1];
            // A line thinner than a pixel would give a negative offset, which would cross to the
            // other side.
            _vertices.push_back({rib.center + (i < 0 ? rib.left : rib.right) * std::max(offset, 0.0f), {}, shade});
        }
        JoinRow(2 * kBands + 1);
    }

    void AddSpriteRow(const Rib& rib, float across) {
        const Rect uv = _stroke.sprite->Uv();
        const float u = Lerp(uv.min.x, uv.max.x, across);
        _vertices.push_back({rib.center + rib.left * HalfWidthAt(rib), {u, uv.max.y}, ColorAt(rib)});
        _vertices.push_back({rib.center + rib.right * HalfWidthAt(rib), {u, uv.min.y}, ColorAt(rib)});
        JoinRow(2);
    }

    void Draw(DrawList& list) const {
        list.AddTriangles(_stroke.sprite ? _stroke.sprite->texture.get() : nullptr, _vertices, _indices);
    }

private:
    float HalfWidthAt(const Rib& rib) const {
        return Lerp(_stroke.startWidth, _stroke.endWidth.value_or(_stroke.startWidth), rib.distance / _length) / 2;
    }
    Color ColorAt(const Rib& rib) const {
        return Lerp(_stroke.startColor, _stroke.endColor.value_or(_stroke.startColor), rib.distance / _length);
    }
    // Makes two triangles between each pair of neighbours, so both rows must have `count`
    // vertices. The first row has none before it and adds nothing. For the second row of two, the
    // indices are 0, 1, 2 and 2, 1, 3.
    void JoinRow(int count) {
        const int end = static_cast<int>(_vertices.size());
        for (int i = end - count; i >= count && i + 1 < end; ++i) {
            _indices.insert(_indices.end(), {i - count, i - count + 1, i, i, i - count + 1, i + 1});
        }
    }

    // A reference, so the ribbon must not outlive its stroke; Draw keeps it for one call.
    const Stroke& _stroke;
    float _length;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace

void Stroke::Describe(Fields<Stroke>& fields) {
    fields.Base<Renderer>()
        .Optional("startWidth", &Stroke::startWidth)
        .Optional("endWidth", &Stroke::endWidth)
        .Optional("startColor", &Stroke::startColor)
        .Optional("endColor", &Stroke::endColor)
        .Optional("edgeWidth", &Stroke::edgeWidth)
        .Optional("edgeColor", &Stroke::edgeColor)
        .Optional("roundCaps", &Stroke::roundCaps)
        .Optional("sprite", &Stroke::sprite)
        .Optional("tileLength", &Stroke::tileLength);
}

Rect Stroke::Bounds() const {
    const std::vector<Vec2> points = WorldPoints();
    Rect bounds = Rect::Around(points.empty() ? Position() : points[0]);
    for (const Vec2& point : points) bounds = bounds.Including(point);
    const float reach = std::max(startWidth, endWidth.value_or(0)) / 2 + edgeWidth;
    return {bounds.min - reach, bounds.max + reach};
}

void Stroke::Draw(DrawList& list) {
    std::vector<Rib> ribs = RibsAlong(WorldPoints());
    if (ribs.empty()) return;
    Ribbon ribbon(*this, ribs.back().distance);
    if (sprite) {
        // A sprite of an atlas cannot wrap round, so the ribbon is cut wherever a tile ends.
        const float tile = tileLength > 0 ? tileLength : ribs.back().distance;
        float tileStart = 0;
        for (size_t i = 0; i < ribs.size(); ++i) {
            // With tiles of 1 and a segment from 0 to 2.5, this cuts at 1 and 2, and the last row
            // lies 0.5 across its tile. A rib exactly at a tile's end is not cut, and gets 1.
            while (ribs[i].distance > tileStart + tile) {
                const Rib cut = Between(ribs[i - 1], ribs[i], tileStart += tile);
                // Two rows on the same spot end one tile and begin the next; the triangles between
                // them have no area, so the jump back across the sprite does not show.
                ribbon.AddSpriteRow(cut, 1);
                ribbon.AddSpriteRow(cut, 0);
            }
            ribbon.AddSpriteRow(ribs[i], (ribs[i].distance - tileStart) / tile);
        }
    } else {
        if (roundCaps) AddCaps(ribs);
        // One pixel in world units: at 100 pixels a unit, 0.01.
        for (const Rib& rib : ribs) ribbon.AddFlatRow(rib, 1 / list.PixelsPerUnit());
    }
    ribbon.Draw(list);
}

}  // namespace Engine
