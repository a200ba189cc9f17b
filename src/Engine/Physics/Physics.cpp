/*
 * Answers queries from the colliders that Contacts holds. The single queries take the front of the
 * full sorted list, and a point is a circle of radius zero.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Shape.h"

namespace Engine::Physics {

Ref<Collider> OverlapPoint(Vec2 point) { return OverlapCircle(point, 0); }

Ref<Collider> OverlapCircle(Vec2 center, float radius) {
    const auto found = OverlapCircleAll(center, radius);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius) {
    const Shape circle = Shape::Circle(center, radius);
    const Rect reach = Rect::Around(center, Vec2(2 * radius));
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : World::Get<Contacts>().Colliders()) {
        if (!collider || !collider->IsRunning() || !collider->Bounds().Overlaps(reach)) continue;
        // Looking for the body searches up the parents, so it waits until the box test has passed.
        const Ref<Rigidbody> body = collider->Body();
        if ((!body || body->IsSimulated()) && collider->WorldShape().Overlaps(circle)) found.push_back(collider);
    }
    // Compares z first and box area second: z 1 with area 9 precedes z 2 with area 1. Full ties
    // keep the order of the list.
    std::ranges::stable_sort(found, {}, [](const Ref<Collider>& collider) {
        const Vec2 size = collider->Bounds().Size();
        return std::pair(collider->Object().Z(), size.x * size.y);
    });
    return found;
}

// Returns a copy, so the caller can switch colliders on or off while walking it.
std::vector<Ref<Collider>> Running() {
    std::vector<Ref<Collider>> running;
    for (const Ref<Collider>& collider : World::Get<Contacts>().Colliders()) {
        if (collider && collider->IsRunning()) running.push_back(collider);
    }
    return running;
}

}  // namespace Engine::Physics
