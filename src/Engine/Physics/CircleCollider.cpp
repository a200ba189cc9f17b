/*
 * Derives the circle from its own world bounds, so the two agree.
 */
#include "Engine/Physics/CircleCollider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Base<Collider>().Optional("radius", &CircleCollider::radius);
}

Rect CircleCollider::Bounds() const {
    const Affine& toWorld = Object().ToWorld();
    // Scale factors of 2 and 3 with a radius of 0.5 give a box 3 wide, hence a world radius of
    // 1.5.
    return Rect::Around(toWorld * offset, Vec2(2 * radius * std::max(length(toWorld.x), length(toWorld.y))));
}

Shape CircleCollider::WorldShape() const { return Shape::Circle(Bounds().Center(), Bounds().Size().x / 2); }

}  // namespace Engine
