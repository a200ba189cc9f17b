#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// The place in a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 Fraction(Alignment alignment) { return Vec2(int(alignment) % 3, int(alignment) / 3) / 2.0f; }

}  // namespace Engine
