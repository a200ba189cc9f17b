#pragma once

#include <limits>

#include "Engine/Scene/GameObject.h"

namespace Engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// A component that knows how much room it would like.
class Measurable {
public:
    virtual Vec2 PreferredSize(float maxWidth) = 0;

protected:
    ~Measurable() = default;
};

// Places, fits and arranges the active rectangles from this object down. Every canvas does it each step; call it to
// read the outcome of a change at once.
void RebuildLayout(ObjectRef object);

}  // namespace Engine
