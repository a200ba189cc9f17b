#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// An open line with no inside.
class EdgeCollider : public Collider {
public:
    static void Describe(Fields<EdgeCollider>& fields);

    Rect LocalExtent() const override;
    Shape WorldShape() const override;

    std::vector<Vec2> points;
};

}  // namespace Engine
