/*
 * Decides whether two shapes overlap, first by looking for a path of one inside the other, then by
 * measuring the distance between their sides.
 */
#include "Engine/Physics/Shape.h"

#include <box2d/b2_distance.h>

#include "Engine/Paths/Outline.h"

namespace Engine {
namespace {

struct Side {
    Vec2 from, to;
    Rect bounds;
};

std::vector<Side> SidesOf(const Shape& shape) {
    std::vector<Side> sides;
    for (const auto& path : shape.paths) {
        // With four points a closed path gives four sides, the last leading back to the start, and
        // an open one three. A closed path of one point gives a side from that point to itself, so
        // a circle has a side to measure.
        for (size_t i = 0; i < path.size() && (shape.closed || i + 1 < path.size()); ++i) {
            const Vec2 from = path[i], to = path[(i + 1) % path.size()];
            sides.push_back({from, to, {glm::min(from, to) - shape.radius, glm::max(from, to) + shape.radius}});
        }
    }
    return sides;
}

float Gap(const Side& a, const Side& b) {
    const b2Vec2 ends[] = {{a.from.x, a.from.y}, {a.to.x, a.to.y}, {b.from.x, b.from.y}, {b.to.x, b.to.y}};
    b2DistanceInput input;
    // The proxies have no radius, because Overlaps compares the bare distance with both radii.
    input.proxyA.Set(ends, 2, 0);
    input.proxyB.Set(ends + 2, 2, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

// One point of each inner path is enough: a path that is only partly inside crosses the border,
// and the sides reveal that.
bool EnclosesPartOf(const Shape& outer, const Shape& inner) {
    return outer.closed && std::ranges::any_of(inner.paths, [&](const auto& path) {
               return !path.empty() && Encloses(outer.paths, path.front());
           });
}

}  // namespace

// Either the borders meet, or one lies inside the other; this holds for concave paths too.
bool Shape::Overlaps(const Shape& other) const {
    constexpr float kRounding = 1e-5f;
    if (EnclosesPartOf(*this, other) || EnclosesPartOf(other, *this)) return true;
    const std::vector<Side> theirs = SidesOf(other);
    for (const Side& a : SidesOf(*this)) {
        for (const Side& b : theirs) {
            if (a.bounds.Overlaps(b.bounds) && Gap(a, b) <= radius + other.radius + kRounding) return true;
        }
    }
    return false;
}

}  // namespace Engine
