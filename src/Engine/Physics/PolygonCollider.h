#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

// Closed paths, concave or not. Scene data gives `points` for one path, `paths` for several, or `sprite` for the
// outline of a picture.
class PolygonCollider : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    void OnLoaded() override;
    Rect LocalExtent() const override;
    Shape WorldShape() const override;

    void SetOutline(const Sprite& sprite) { paths = sprite.Outline(); }
    // Drops the corners that lie within the tolerance of the way without them.
    void Simplify(float tolerance);

    std::vector<std::vector<Vec2>> paths;

private:
    std::vector<Vec2> _points;
    Asset<Sprite> _sprite;
};

}  // namespace Engine
