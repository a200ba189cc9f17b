#include "Engine/Graphics/Islands.h"

namespace Engine {
namespace {

using Cell = glm::ivec2;

bool IsSolid(const Image& image, Cell cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < image.width && cell.y < image.height &&
           image.At(cell.x, cell.y).a >= 128;
}

// Walks the sides of solid pixels with the solid on its left, from the bottom side of `start`, and ticks off each
// bottom side that it passes. The path joins the middles of the sides, which turns stairs into slopes.
std::vector<Vec2> WalkRound(const Image& image, Cell start, std::vector<bool>& walked) {
    const Cell east(1, 0);
    std::vector<Vec2> path;
    Cell cell = start;
    Cell heading = east;
    do {
        const Cell right(heading.y, -heading.x);
        if (heading == east) walked[cell.y * image.width + cell.x] = true;
        const Vec2 point = Vec2(cell) + 0.5f + Vec2(right) * 0.5f;
        const size_t count = path.size();
        if (count >= 2 && Affine{path[count - 1] - path[count - 2], point - path[count - 1], {}}.Determinant() == 0) {
            path.pop_back();
        }
        path.push_back(point);

        if (!IsSolid(image, cell + heading)) {
            heading = -right;
        } else if (IsSolid(image, cell + heading + right)) {
            cell += heading + right;
            heading = right;
        } else {
            cell += heading;
        }
    } while (cell != start || heading != east);
    return path;
}

bool IsAnticlockwise(const std::vector<Vec2>& path) {
    float area = 0;
    for (size_t i = 0; i < path.size(); ++i) area += Affine{path[i], path[(i + 1) % path.size()], {}}.Determinant();
    return area > 0;
}

}  // namespace

std::vector<std::vector<Vec2>> TraceIslands(const Image& image) {
    std::vector<std::vector<Vec2>> islands;
    std::vector<bool> walked(image.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (walked[y * image.width + x] || !IsSolid(image, {x, y}) || IsSolid(image, {x, y - 1})) continue;
            std::vector<Vec2> path = WalkRound(image, {x, y}, walked);
            if (IsAnticlockwise(path)) islands.push_back(std::move(path));
        }
    }
    return islands;
}

}  // namespace Engine
