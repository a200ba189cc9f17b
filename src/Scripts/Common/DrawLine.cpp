/*
 * Keeps a two-point line between two objects, turns its caps with it and can shrink it all to
 * nothing. Each update copies the objects' positions into the line, reads the ends back, places
 * the caps if an end has moved, and then takes a shrinking step if one is under way.
 */
#include "Scripts/Common/DrawLine.h"

#include "Engine/Content/Fields.h"

namespace Scripts::Common {

REGISTER_COMPONENT(DrawLine);

void DrawLine::Describe(Fields<DrawLine>& fields) {
    fields.Optional("startPositionObject", &DrawLine::startPositionObject)
        .Optional("endPositionObject", &DrawLine::endPositionObject)
        .Optional("lineMaterial", &DrawLine::lineMaterial)
        .Optional("startAddSprite", &DrawLine::startAddSprite)
        .Optional("endAddSprite", &DrawLine::endAddSprite)
        .Method("OnShrink", &DrawLine::OnShrink);
}

void DrawLine::OnCreate() {
    _lineRenderer = GetComponent<LineRenderer>();
    _lineRenderer->points.resize(2);
    _fullStartWidth = _lineRenderer->startWidth;
    // An unset endWidth counts as the start width, so Shrink has a full value to scale from.
    _fullEndWidth = _lineRenderer->endWidth.value_or(_fullStartWidth);
    _fullEdgeWidth = _lineRenderer->edgeWidth;
}

void DrawLine::OnFirstFrame() {
    if (lineMaterial) _lineRenderer->material = *lineMaterial;
    FollowEnds();
    if (startPositionObject && endPositionObject) PlaceCaps();
}

void DrawLine::OnUpdate() {
    FollowEnds();
    if (startPosition != _startPrevPos || endPosition != _endPrevPos) PlaceCaps();
    if (_bShrink) Shrink();
}

void DrawLine::FollowEnds() {
    if (startPositionObject && endPositionObject) {
        SetLinePosition(0, startPositionObject->Position());
        SetLinePosition(1, endPositionObject->Position());
    }
    // Read from the line and not from the objects, so ends given through SetLinePosition count
    // when an object is absent.
    startPosition = _lineRenderer->points.at(0);
    endPosition = _lineRenderer->points.at(1);
}

void DrawLine::PlaceCaps() {
    angle = Degrees(std::atan2(endPosition.y - startPosition.y, endPosition.x - startPosition.x));
    _startPrevPos = startPosition;
    _endPrevPos = endPosition;
    const auto place = [](GameObject* cap, Vec2 position, float degrees) {
        if (!cap) return;
        cap->SetPosition(position);
        cap->SetRotation(degrees);
    };
    // A line from (0, 0) to (1, 1) has angle 45: the end cap gets 45 and the start cap -135, the
    // opposite way.
    place(startAddSprite, startPosition, angle - 180);
    place(endAddSprite, endPosition, angle);
}

void DrawLine::Shrink() {
    _leftShrinkTime -= Time::Delta();
    // The last step usually overshoots: 0.01 s left less a frame of 0.016 s would give a negative
    // width.
    _lineMultiplier = Clamp01(ShrinkPer());
    _lineRenderer->startWidth = _fullStartWidth * _lineMultiplier;
    _lineRenderer->endWidth = _fullEndWidth * _lineMultiplier;
    _lineRenderer->edgeWidth = _fullEdgeWidth * _lineMultiplier;
    for (GameObject* cap : {startAddSprite.Get(), endAddSprite.Get()}) {
        // This replaces the cap's own scale, whatever it was.
        if (cap) cap->SetLocalScale(_lineMultiplier);
    }
    if (_lineMultiplier > 0) return;
    // Refilled so that a later OnShrink runs its full time; the widths stay at 0 until then.
    _leftShrinkTime = _standShrinkTime;
    _bShrink = false;
}

}  // namespace Scripts::Common
