#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

// Closed paths, such as the outline of a sprite.
namespace Engine {

// Empty at the origin when there is no point.
Rect BoundsOf(std::span<const std::vector<Vec2>> paths);
// A path inside another is a hole.
bool Encloses(std::span<const std::vector<Vec2>> paths, Vec2 point);
// Fewer corners, with no dropped one further than the tolerance from the result. It never flattens to a line.
std::vector<Vec2> SimplifyOutline(const std::vector<Vec2>& path, float tolerance);

}  // namespace Engine
