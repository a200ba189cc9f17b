#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// A collider's form in the world: paths, thickened by a radius. A circle is a path of one point.
struct Shape {
    static Shape Circle(Vec2 center, float radius) { return {.paths = {{center}}, .radius = radius}; }

    bool Contains(Vec2 point) const { return Overlaps(Circle(point, 0)); }
    bool Overlaps(const Shape& other) const;

    std::vector<std::vector<Vec2>> paths;
    float radius = 0;
    bool closed = true;
};

}  // namespace Engine
