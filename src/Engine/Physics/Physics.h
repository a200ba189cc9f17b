#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CircleCollider.h"
#include "Engine/Physics/Rigidbody.h"

// Queries find running colliders that have no body or a simulated one. The lowest z comes first, then the smallest.
namespace Engine::Physics {

Ref<Collider> OverlapPoint(Vec2 point);
Ref<Collider> OverlapCircle(Vec2 center, float radius);
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius);
// Every running collider, in the order they came.
std::vector<Ref<Collider>> Running();

}  // namespace Engine::Physics
