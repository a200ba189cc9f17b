/*
 * Defines a box centred on the collider's offset, with `size` as its full width and height.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Rect LocalExtent() const override { return Rect::Around({}, size); }
    Shape WorldShape() const override;

    Vec2 size{1, 1};
};

}  // namespace Engine
