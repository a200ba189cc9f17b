#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// Stays a circle under any scale, of the larger of the two factors.
class CircleCollider : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    Rect Bounds() const override;
    Rect LocalExtent() const override { return Rect::Around({}, Vec2(2 * radius)); }
    Shape WorldShape() const override;

    float radius = 0.5f;
};

}  // namespace Engine
