#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Rigidbody;
struct Shape;

// A trigger area. It belongs to the nearest Rigidbody at or above its object. Two colliders make contact when they
// overlap, at least one has a body, and the bodies differ; the contact hooks then reach the enabled components of each
// collider's object and of its body's object.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Ref<Rigidbody> Body() const;
    // False while the collider is off. Whether its body is simulated makes no difference.
    bool Contains(Vec2 worldPoint) const;
    // By their shapes as they stand now, on or off.
    bool Overlaps(const Collider& other) const;
    // In contact as of the last contact step.
    bool IsTouching(const Collider& other) const;
    bool HasTag(std::string_view tag) const { return Object().tag == tag; }

    // The upright box round it, in the world.
    virtual Rect Bounds() const;
    // The same in the object's own coordinates, without the offset.
    virtual Rect LocalExtent() const = 0;
    virtual Shape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

    Vec2 offset;

protected:
    std::vector<Vec2> ToWorld(std::vector<Vec2> points) const;
};

}  // namespace Engine
