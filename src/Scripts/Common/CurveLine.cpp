/*
 * Evaluates a quadratic curve from three objects' positions into a line renderer's points, again
 * on each update once InitLine has found the renderer.
 */
#include "Scripts/Common/CurveLine.h"

#include "Engine/Content/Fields.h"

namespace Pomuru_Vetaria::Scripts::Common {

REGISTER_COMPONENT(CurveLine);

void CurveLine::Describe(Fields<CurveLine>& fields) {
    fields.Required("points", &CurveLine::points).Optional("pathCount", &CurveLine::pathCount);
}

void CurveLine::OnLoaded() {
    // A pathCount of 1 would make UpdateLine divide 0 by 0.
    if (points.size() != 3 || pathCount < 2)
        throw std::runtime_error("needs three points and a pathCount of 2 or more");
}

void CurveLine::InitLine() {
    _renderer = GetComponent<LineRenderer>();
    _renderer->points.assign(pathCount, {});
}

void CurveLine::UpdateLine() {
    if (!_renderer) return;
    const Vec2 start = points[0]->Position(), control = points[1]->Position(), end = points[2]->Position();
    for (int i = 0; i < pathCount; ++i) {
        const float t = i / (pathCount - 1.0f);
        // With 30 points, i = 29 gives t = 1, the end object's position. A pathCount raised after
        // InitLine makes at() throw.
        _renderer->points.at(i) = Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
    }
}

}  // namespace Pomuru_Vetaria::Scripts::Common
