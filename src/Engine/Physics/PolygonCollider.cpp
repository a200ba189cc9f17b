/*
 * Gathers the collider's paths from scene data when it is loaded, and builds its world shape
 * afresh from them on each call.
 */
#include "Engine/Physics/PolygonCollider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Paths/Outline.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Base<Collider>()
        .Optional("paths", &PolygonCollider::paths)
        .Optional("points", &PolygonCollider::_points)
        .Optional("sprite", &PolygonCollider::_sprite);
}

void PolygonCollider::OnLoaded() {
    if (_sprite) SetOutline(*_sprite);
    // This must follow SetOutline, which replaces all the paths: in the other order a collider
    // with both a sprite and points would lose its points.
    if (!_points.empty()) paths.push_back(std::move(_points));
}

Rect PolygonCollider::LocalExtent() const { return BoundsOf(paths); }

Shape PolygonCollider::WorldShape() const {
    Shape shape;
    for (const auto& path : paths) shape.paths.push_back(ToWorld(path));
    return shape;
}

void PolygonCollider::Simplify(float tolerance) {
    for (auto& path : paths) path = SimplifyOutline(path, tolerance);
}

}  // namespace Engine
