#pragma once

#include <deque>

#include "Engine/Graphics/Stroke.h"

namespace Engine {

// A line along the way that its object has just come. It starts at the object.
class TrailRenderer : public Stroke {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    void Clear() { _marks.clear(); }

    // Seconds that a point lasts; with 0 or less there is no trail.
    float time = 0.5f;
    float minVertexDistance = 0.05f;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    std::vector<Vec2> WorldPoints() const override;

    std::deque<Mark> _marks;
};

}  // namespace Engine
