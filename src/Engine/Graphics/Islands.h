#pragma once

#include "Engine/Graphics/Image.h"

namespace Engine {

// A closed anticlockwise path, in pixels, round each island of pixels that are at least half opaque. Holes are filled.
std::vector<std::vector<Vec2>> TraceIslands(const Image& image);

}  // namespace Engine
