/*
 * Ties a LineRenderer's two points to a pair of objects, and holds the full widths and the timer
 * from which a shrink is worked out.
 */
#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// A straight line between two objects, with caps that turn with it. It can shrink away.
class DrawLine : public Component {
public:
    static void Describe(Fields<DrawLine>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Index 0 is the start and 1 the end; at() throws for others. With both end objects set, the
    // next update overwrites the position.
    void SetLinePosition(int index, Vec2 position) { _lineRenderer->points.at(index) = position; }
    void OnShrink() { _bShrink = true; }
    float ShrinkPer() const { return _leftShrinkTime / _standShrinkTime; }

    Ref<GameObject> startPositionObject, endPositionObject;
    // Refreshed from the line at each update, so writing them does not move it.
    Vec2 startPosition, endPosition;
    std::optional<Material> lineMaterial;
    Ref<GameObject> startAddSprite, endAddSprite;
    float angle = 0;

private:
    static constexpr float _standShrinkTime = 0.3f;

    void FollowEnds();
    void PlaceCaps();
    void Shrink();

    Vec2 _startPrevPos, _endPrevPos;
    Ref<LineRenderer> _lineRenderer;
    // Taken in OnCreate. Shrink scales these and not the current widths, so its steps do not
    // compound.
    float _fullStartWidth = 0, _fullEndWidth = 0, _fullEdgeWidth = 0;
    float _lineMultiplier = 1;
    bool _bShrink = false;
    float _leftShrinkTime = _standShrinkTime;
};

}  // namespace Scripts::Common
