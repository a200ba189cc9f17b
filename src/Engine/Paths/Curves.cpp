/*
 * Samples smooth curves into straight pieces and walks them by length. CatmullRom turns each span
 * into a cubic Bezier and adds its samples to a Polyline, which keeps the distance from the start
 * to each point for PointAt to search.
 */
#include "Engine/Paths/Curves.h"

namespace Engine {

void Polyline::Add(Vec2 point) {
    _distances.push_back(_points.empty() ? 0 : Length() + distance(_points.back(), point));
    _points.push_back(point);
}

Vec2 Polyline::PointAt(float fraction) const {
    if (_points.empty()) return {};
    const float way = Clamp01(fraction) * Length();
    // Finds the first distance beyond `way`, so the divisor below is above zero even where points
    // coincide: distances 0, 2, 2, 5 and a way of 2 give index 3.
    const size_t next = std::ranges::upper_bound(_distances, way) - _distances.begin();
    if (next == _points.size()) return _points.back();
    const float part = (way - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], part);
}

Vec2 CubicBezier(Vec2 start, Vec2 startHandle, Vec2 endHandle, Vec2 end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle + t * t * t * end;
}

Polyline CatmullRom(const std::vector<Vec2>& points, bool closed) {
    constexpr int kPiecesPerSpan = 16;
    const int count = points.size();
    // A closed curve wraps, so -1 is the last point; an open one repeats its end points.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Polyline line;
    if (count > 0) line.Add(points.front());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 leaving = at(i) + (at(i + 1) - at(i - 1)) / 6.0f;
        const Vec2 arriving = at(i + 1) - (at(i + 2) - at(i)) / 6.0f;
        for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
            line.Add(CubicBezier(at(i), leaving, arriving, at(i + 1), float(piece) / kPiecesPerSpan));
        }
    }
    return line;
}

}  // namespace Engine
