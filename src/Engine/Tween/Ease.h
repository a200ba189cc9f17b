#pragma once

#include <vector>

namespace Engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutQuart, InBack, OutBack };

// The curve of every motion that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

// A timing curve. Scene data writes an ease's name, or values spread evenly from start to end: [0, 0.8, 1.1, 1].
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    explicit Curve(std::vector<float> values) : _values(std::move(values)) {}

    float operator()(float t) const;

private:
    Ease _ease = Ease::Linear;
    std::vector<float> _values;
};

class DataNode;
class ObjectBuilder;
void ReadField(const DataNode& node, Curve& curve, ObjectBuilder& builder);

}  // namespace Engine
