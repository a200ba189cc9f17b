/*
 * Samples the object's BezierPath into its LineRenderer, at once or growing over half a second.
 * Init has to come first, since both ways use the references it fetches.
 */
#include "Scripts/Common/DrawBezier.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(DrawBezier);

void DrawBezier::Describe(Fields<DrawBezier>& fields) { fields.Optional("pathCount", &DrawBezier::pathCount); }

void DrawBezier::Init() {
    bezier = GetComponent<BezierPath>();
    _renderer = GetComponent<LineRenderer>();
    _renderer->points.assign(pathCount, {});
}

void DrawBezier::SetLine(int resolution) { _renderer->points = bezier->Sample(pathCount, resolution); }

void DrawBezier::DrawLine() {
    Tweens::Float(this, 0, 1, 0.5f, [this](float grown) {
        // At grown 0.5, point 15 of 30 lies at 0.25.
        for (int i = 0; i < pathCount; ++i)
            _renderer->points.at(i) = bezier->PointAt(grown * i / pathCount, kResolution);
    });
}

}  // namespace Scripts::Common
