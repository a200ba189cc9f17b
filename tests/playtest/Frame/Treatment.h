#pragma once

#include "Frame/Player.h"
#include "Scripts/Common/GrabObjectBase.h"

// The gestures that the departments' players share.
namespace Playtest {

using namespace Pomuru_Vetaria::Scripts;

// A tool would meet it now: its collider is on, and so is its body, if it has one.
bool IsLive(Component& target);

template <class T>
Ref<T> FindLive() {
    return Find<T>(IsLive);
}

// The order in which a child goes over places: first the one nearest where it starts, then always on to the nearest
// of those left. Indices into the places.
std::vector<size_t> NearestFirst(Vec2 start, const std::vector<Vec2>& places);

// Brings the tool's working tip to the target.
Gesture Aim(const std::string& step, Ref<GrabObjectBase> tool, Spot target);
// Takes a stethoscope's chest piece to the place that shows, or towards the first one before any shows.
Gesture Listen();
// Goes over the first unfinished pixel surface whose brush is on that tool, until the surface is done.
Gesture Stroke(const std::string& step, ObjectRef tool);

}  // namespace Playtest
