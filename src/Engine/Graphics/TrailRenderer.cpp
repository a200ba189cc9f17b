/*
 * Keeps timed marks of where the object has been, newest at the front, so that expired ones leave
 * from the back and the line runs from the object backwards.
 */
#include "Engine/Graphics/TrailRenderer.h"

#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Stroke>()
        .Optional("time", &TrailRenderer::time)
        .Optional("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::OnLateUpdate() {
    if (time <= 0) return Clear();
    while (!_marks.empty() && Time::Now() - _marks.back().time > time) _marks.pop_back();
    // Measured from the newest mark, not from the last update, so slow movement adds up until it
    // earns a mark.
    if (_marks.empty() || distance(_marks.front().position, Position()) >= minVertexDistance) {
        _marks.push_front({Position(), Time::Now()});
    }
}

std::vector<Vec2> TrailRenderer::WorldPoints() const {
    std::vector<Vec2> points{Position()};
    for (const Mark& mark : _marks) points.push_back(mark.position);
    return points;
}

}  // namespace Engine
