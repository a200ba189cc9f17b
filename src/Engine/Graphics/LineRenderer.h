#pragma once

#include "Engine/Graphics/Stroke.h"

namespace Engine {

// A line through points: a hose, a thread, a rope.
class LineRenderer : public Stroke {
public:
    static void Describe(Fields<LineRenderer>& fields);

    std::vector<Vec2> points;
    // Otherwise the points are in the object's own coordinates. Widths are in world units either way.
    bool useWorldSpace = true;

private:
    std::vector<Vec2> WorldPoints() const override;
};

}  // namespace Engine
