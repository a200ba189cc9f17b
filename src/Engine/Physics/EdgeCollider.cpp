/*
 * Treats the points as one open line, with no side from last to first. The span of one lets
 * BoundsOf read `points` without copying it.
 */
#include "Engine/Physics/EdgeCollider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Paths/Outline.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

REGISTER_COMPONENT(EdgeCollider);

void EdgeCollider::Describe(Fields<EdgeCollider>& fields) {
    fields.Base<Collider>().Required("points", &EdgeCollider::points);
}

Rect EdgeCollider::LocalExtent() const { return BoundsOf({&points, 1}); }
Shape EdgeCollider::WorldShape() const { return {.paths = {ToWorld(points)}, .closed = false}; }

}  // namespace Engine
