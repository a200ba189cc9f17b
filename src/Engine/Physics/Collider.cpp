/*
 * Holds what the kinds of collider share: queries, world bounds and the entry in Contacts, made on
 * enabling and removed on disabling.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Shape.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) { fields.Optional("offset", &Collider::offset); }

Ref<Rigidbody> Collider::Body() const { return Object().GetComponentInParent<Rigidbody>(); }

bool Collider::Contains(Vec2 worldPoint) const {
    // The box test comes first, so the exact shape is built just for points near it.
    return IsRunning() && Bounds().Contains(worldPoint) && WorldShape().Contains(worldPoint);
}

bool Collider::Overlaps(const Collider& other) const { return WorldShape().Overlaps(other.WorldShape()); }
bool Collider::IsTouching(const Collider& other) const { return World::Get<Contacts>().AreTouching(*this, other); }

Rect Collider::Bounds() const {
    const Rect extent = LocalExtent();
    // The offset is added before the transform, so it turns and scales with the object. ToWorld
    // does the same, which keeps bounds and shape together.
    return Object().ToWorld() * Rect{extent.min + offset, extent.max + offset};
}

void Collider::OnEnable() { World::Get<Contacts>().Add(*this); }
void Collider::OnDisable() { World::Get<Contacts>().Remove(*this); }

std::vector<Vec2> Collider::ToWorld(std::vector<Vec2> points) const {
    for (Vec2& point : points) point = Object().ToWorld() * (point + offset);
    return points;
}

}  // namespace Engine
