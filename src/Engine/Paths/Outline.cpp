/*
 * Measures, tests and thins paths whose last point joins back to the first. SimplifyOutline splits
 * a path at the corner furthest from the straight line across it, and repeats this on both halves
 * until the rest lies within the tolerance.
 */
#include "Engine/Paths/Outline.h"

#include <optional>

namespace Engine {
namespace {

float DistanceToSide(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    // A side of no length would divide zero by zero; its distance is then that to `from`.
    const float along = side == Vec2() ? 0 : Clamp01(dot(point - from, side) / dot(side, side));
    return distance(point, from + side * along);
}

// Adds the corners to keep from `first` up to but not including `last`, which may be one past the end.
void KeepCorners(const std::vector<Vec2>& path, size_t first, size_t last, float tolerance, std::vector<Vec2>& kept) {
    size_t furthest = first;
    float most = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        // One past the end wraps to corner 0, so the first round measures plain distances from
        // that corner.
        const float away = DistanceToSide(path[i], path[first], path[last % path.size()]);
        if (away > most) {
            most = away;
            furthest = i;
        }
    }
    // `last` is not added here, as the stretch that starts with it does so.
    if (furthest == first) return kept.push_back(path[first]);
    KeepCorners(path, first, furthest, tolerance, kept);
    KeepCorners(path, furthest, last, tolerance, kept);
}

}  // namespace

Rect BoundsOf(std::span<const std::vector<Vec2>> paths) {
    std::optional<Rect> bounds;
    for (const auto& path : paths) {
        for (const Vec2& point : path) bounds = bounds ? bounds->Including(point) : Rect::Around(point);
    }
    return bounds.value_or(Rect{});
}

bool Encloses(std::span<const std::vector<Vec2>> paths, Vec2 point) {
    bool inside = false;
    for (const auto& path : paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            const Vec2 a = path[i], b = path[(i + 1) % path.size()];
            // Counting just one end of a side as above makes a shared corner count once. It also
            // skips level sides, which would divide by zero below.
            if ((a.y > point.y) == (b.y > point.y)) continue;
            if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        }
    }
    return inside;
}

std::vector<Vec2> SimplifyOutline(const std::vector<Vec2>& path, float tolerance) {
    if (path.size() <= 3) return path;
    std::vector<Vec2> kept;
    KeepCorners(path, 0, path.size(), tolerance, kept);
    return kept.size() >= 3 ? kept : path;
}

}  // namespace Engine
