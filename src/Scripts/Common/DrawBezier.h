#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Paths/BezierPath.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Lays its object's line along its object's BezierPath: a hose, a tube, a cord.
class DrawBezier : public Component {
public:
    static constexpr int kResolution = 500;

    static void Describe(Fields<DrawBezier>& fields);

    void Init();
    void SetLine(int resolution = kResolution);
    // Lets the line grow from its start.
    void DrawLine();

    Ref<BezierPath> bezier;
    int pathCount = 30;

private:
    Ref<LineRenderer> _renderer;
};

}  // namespace Scripts::Common
