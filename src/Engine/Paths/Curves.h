#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// Points joined by straight pieces, walked evenly by length.
class Polyline {
public:
    void Add(Vec2 point);
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    // The fraction is clamped to 0..1.
    Vec2 PointAt(float fraction) const;

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

Vec2 CubicBezier(Vec2 start, Vec2 startHandle, Vec2 endHandle, Vec2 end, float t);
// A smooth curve through every point.
Polyline CatmullRom(const std::vector<Vec2>& points, bool closed);

}  // namespace Engine
