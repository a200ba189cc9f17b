#pragma once

#include "Scripts/Common/Kit.h"

namespace Pomuru_Vetaria::Scripts::_09_Teeth {

// The T that a tool has met: on the collider's object, or else on its body's. A contact that begins or lasts counts
// only while the collider is in the scene; one that ends, whatever became of it.
template <class T>
Ref<T> TouchedThing(Collider& other, bool mustBeLive = true) {
    if (mustBeLive && !other.IsRunning()) return nullptr;
    if (const Ref<T> thing = other.GetComponent<T>()) return thing;
    const Ref<Rigidbody> body = other.Body();
    return body ? body->GetComponent<T>() : nullptr;
}

// Which jaw a tool is over, by its height.
enum class EJaw { Up = 0, Down = 1 };
inline EJaw JawAt(Vec2 position) { return position.y > 0.5f ? EJaw::Up : EJaw::Down; }

// Once a tool has come over the other jaw: keeps which in `over`, and turns its picture to that jaw's angle.
inline void TurnToJaw(Vec2 position, EJaw& over, Tween& turn, ObjectRef picture, float upAngle, float downAngle) {
    const EJaw now = JawAt(position);
    if (now == over) return;
    over = now;
    turn.Kill();
    constexpr float kTurnSeconds = 0.4f;
    turn = Tweens::LocalRotate(picture, now == EJaw::Up ? upAngle : downAngle, kTurnSeconds);
}

}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
