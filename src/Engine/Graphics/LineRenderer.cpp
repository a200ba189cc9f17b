/*
 * Registers a stroke component and gives its base the points in world space, whichever space they
 * are stored in.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Stroke>()
        .Optional("points", &LineRenderer::points)
        .Optional("useWorldSpace", &LineRenderer::useWorldSpace);
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    // Works on a copy, so the stored points stay unchanged.
    std::vector<Vec2> world = points;
    if (!useWorldSpace) {
        for (Vec2& point : world) point = Object().ToWorld() * point;
    }
    return world;
}

}  // namespace Engine
