/*
 * Takes the four corners to the world one by one, so that the box turns and stretches with its
 * object.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>().Optional("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
    const Vec2 half = size / 2.0f;
    return {.paths = {ToWorld({-half, {half.x, -half.y}, half, {-half.x, half.y}})}};
}

}  // namespace Engine
