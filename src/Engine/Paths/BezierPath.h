#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Engine {

// A chain of cubic Bezier segments. An anchor can ride on another object, as the end of a hose does on its nozzle.
class BezierPath : public Component {
public:
    struct Anchor {
        static void Describe(Fields<Anchor>& fields);

        // The object in whose coordinates the rest is given; the path's own when empty.
        Ref<GameObject> on;
        Vec2 at;
        // The handles towards the previous and the next anchor, from `at`. One left out mirrors the other.
        std::optional<Vec2> in, out;
    };

    static constexpr int kDefaultResolution = 30;

    static void Describe(Fields<BezierPath>& fields);
    void OnLoaded() override;

    // In the world. Each segment has a share of 0..1 in proportion to its length, measured in `resolution` pieces.
    Vec2 PointAt(float t, int resolution = kDefaultResolution) const;
    // That many points from 0 to 1, measuring only once.
    std::vector<Vec2> Sample(int count, int resolution = kDefaultResolution) const;

    std::vector<Anchor> anchors;

private:
    struct Segment;
    std::vector<Segment> Measure(int resolution) const;
    static Vec2 PointOn(const std::vector<Segment>& segments, float t);
};

}  // namespace Engine
