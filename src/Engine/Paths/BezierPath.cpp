/*
 * Places a chain of cubic segments in the world and finds points on it. PointAt and Sample both
 * have Measure build the segments from the anchors, and PointOn then picks the segment and the
 * place in it. Nothing is kept between calls, so the path follows anchors whose objects move.
 */
#include "Engine/Paths/BezierPath.h"

#include "Engine/Content/Fields.h"
#include "Engine/Paths/Curves.h"

namespace Engine {

REGISTER_COMPONENT(BezierPath);

struct BezierPath::Segment {
    Vec2 At(float t) const { return CubicBezier(start, startHandle, endHandle, end, t); }

    Vec2 start, startHandle, endHandle, end;
    float length = 0;
};

void BezierPath::Anchor::Describe(Fields<Anchor>& fields) {
    fields.Optional("on", &Anchor::on)
        .Optional("at", &Anchor::at)
        .Optional("in", &Anchor::in)
        .Optional("out", &Anchor::out);
}

void BezierPath::Describe(Fields<BezierPath>& fields) { fields.Required("anchors", &BezierPath::anchors); }

// Ensures at least one segment, without which PointOn would have no end to return.
void BezierPath::OnLoaded() {
    if (anchors.size() < 2) throw std::runtime_error("a path needs two anchors");
}

Vec2 BezierPath::PointAt(float t, int resolution) const { return PointOn(Measure(resolution), t); }

std::vector<Vec2> BezierPath::Sample(int count, int resolution) const {
    const std::vector<Segment> segments = Measure(resolution);
    std::vector<Vec2> points;
    points.reserve(std::max(count, 0));
    // The inner max avoids a division by zero: a count of 1 gives just the start, and 5 gives
    // steps of 0.25.
    for (int i = 0; i < count; ++i) points.push_back(PointOn(segments, float(i) / std::max(count - 1, 1)));
    return points;
}

std::vector<BezierPath::Segment> BezierPath::Measure(int resolution) const {
    const auto place = [this](const Anchor& anchor, Vec2 handle) {
        return (anchor.on ? *anchor.on : Object()).ToWorld() * (anchor.at + handle);
    };
    std::vector<Segment> segments;
    for (size_t i = 1; i < anchors.size(); ++i) {
        const Anchor &from = anchors[i - 1], &to = anchors[i];
        // An anchor with only an `in` of (-1, 0) leaves by (1, 0), so the curve passes it without
        // a kink. With neither handle, both lie on the anchor.
        Segment segment{place(from, {}), place(from, from.out.value_or(-from.in.value_or(Vec2()))),
                        place(to, to.in.value_or(-to.out.value_or(Vec2()))), place(to, {})};
        // A lone segment has the whole range whatever its length.
        const int pieces = anchors.size() == 2 ? 1 : resolution;
        Vec2 last = segment.start;
        for (int piece = 1; piece <= pieces; ++piece) {
            const Vec2 next = segment.At(float(piece) / pieces);
            segment.length += distance(std::exchange(last, next), next);
        }
        segments.push_back(segment);
    }
    return segments;
}

Vec2 BezierPath::PointOn(const std::vector<Segment>& segments, float t) {
    float way = 0;
    for (const Segment& segment : segments) way += segment.length * Clamp01(t);
    for (const Segment& segment : segments) {
        // With lengths 1 and 3, a t of 0.5 makes `way` 2: the first segment takes 1, and 1 / 3 is
        // left for the second. That share is the curve's own parameter, so the pace within a
        // segment can vary.
        if (t < 1 && way < segment.length) return segment.At(way / segment.length);
        way -= segment.length;
    }
    return segments.at(segments.size() - 1).end;
}

}  // namespace Engine
