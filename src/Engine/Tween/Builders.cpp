/*
 * Turns requests such as move, turn, jump or shake into tweens on a GameObject. The public
 * builders pick a getter and setter pair, world or local, and pass it to a shared helper that
 * holds the shape of the motion. The start is read when the tween begins, not when it is built,
 * and is kept for later cycles. Progress arrives eased and may leave the range 0 to 1, so shapes
 * that index or repeat clamp it.
 */
#include "Engine/Core/Random.h"
#include "Engine/Paths/Curves.h"
#include "Engine/Tween/Tween.h"

namespace Engine::Tweens {
namespace {

// One part of an object's pose.
template <class T>
struct Property {
    T (GameObject::*get)() const;
    void (GameObject::*set)(T);
};

constexpr Property<Vec2> kPosition{&GameObject::Position, &GameObject::SetPosition};
constexpr Property<Vec2> kLocalPosition{&GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Property<Vec2> kScale{&GameObject::LocalScale, &GameObject::SetLocalScale};
constexpr Property<float> kRotation{&GameObject::Rotation, &GameObject::SetRotation};
constexpr Property<float> kLocalRotation{&GameObject::LocalRotation, &GameObject::SetLocalRotation};

// `valueAt` takes the start value and the progress.
template <class T, class ValueAt>
Tween Drive(ObjectRef object, Property<T> property, float seconds, ValueAt valueAt) {
    // Shared because begin writes the start and apply reads it from a separate closure; a plain
    // capture would give each its own copy.
    const auto from = std::make_shared<T>();
    const auto begin = [=] {
        *from = (*object.*property.get)();
        return distance(*from, valueAt(*from, 1));
    };
    return Custom(object, seconds, begin, [=](float t) { (*object.*property.set)(valueAt(*from, t)); })
        .SetTarget(object);
}

template <class T>
T Blend(T from, T to, float t) {
    // Returns the target itself at the end, so rounding in Lerp leaves no remainder.
    return t == 1 ? to : Lerp(from, to, t);
}

Tween Both(ObjectRef object, Property<Vec2> property, Vec2 to, float seconds) {
    return Drive(object, property, seconds, [to](Vec2 from, float t) { return Blend(from, to, t); });
}

// Leaves the other axis to whatever else moves it.
Tween OneAxis(ObjectRef object, Property<Vec2> property, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vec2 both = (*object.*property.get)();
        both[axis] = value;
        (*object.*property.set)(both);
    };
    const auto get = [=] { return (*object.*property.get)()[axis]; };
    return Value(object, get, set, to, seconds).SetTarget(object);
}

Tween TurnTo(ObjectRef object, Property<float> property, float to, float seconds, Turn turn) {
    return Drive(object, property, seconds, [=](float from, float t) {
        if (turn == Turn::Full) return Blend(from, to, t);
        // Where DeltaAngle gives 20 for 350 to 10, the angle is 360 halfway and is written as 10,
        // not 370, at the end.
        return t == 1 ? to : from + DeltaAngle(from, to) * t;
    });
}

Tween Arc(ObjectRef object, Property<Vec2> property, Vec2 to, float power, float seconds, int jumps) {
    return Drive(object, property, seconds, [=](Vec2 from, float t) {
        // With two jumps, t 0.25 gives hop 0.5 and the full height, as 4 * 0.5 * 0.5 is 1. At t 1
        // hop is 0, so the motion lands on the target.
        const float hop = glm::fract(Clamp01(t) * jumps);
        return Blend(from, to, t) + Vec2(0, power * 4 * hop * (1 - hop));
    });
}

Tween Follow(ObjectRef object, Property<Vec2> property, std::vector<Vec2> points, float seconds, bool closed) {
    const auto way = std::make_shared<Polyline>();
    const auto begin = [=] {
        std::vector<Vec2> through = points;
        const Vec2 start = (*object.*property.get)();
        // The object's place becomes the first point unless the list already starts there, within
        // 0.0001, so the start is not doubled.
        if (through.empty() || distance(start, through.front()) > 1e-4f) through.insert(through.begin(), start);
        *way = CatmullRom(through, closed);
        return way->Length();
    };
    return Custom(object, seconds, begin, [=](float t) { (*object.*property.set)(way->PointAt(t)); }).SetTarget(object);
}

}  // namespace

Tween Move(ObjectRef object, Vec2 to, float seconds) { return Both(object, kPosition, to, seconds); }
Tween MoveX(ObjectRef object, float to, float seconds) { return OneAxis(object, kPosition, 0, to, seconds); }
Tween MoveY(ObjectRef object, float to, float seconds) { return OneAxis(object, kPosition, 1, to, seconds); }
Tween LocalMove(ObjectRef object, Vec2 to, float seconds) { return Both(object, kLocalPosition, to, seconds); }
Tween LocalMoveX(ObjectRef object, float to, float seconds) { return OneAxis(object, kLocalPosition, 0, to, seconds); }
Tween LocalMoveY(ObjectRef object, float to, float seconds) { return OneAxis(object, kLocalPosition, 1, to, seconds); }

Tween Scale(ObjectRef object, Vec2 to, float seconds) { return Both(object, kScale, to, seconds); }
Tween Scale(ObjectRef object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
Tween ScaleX(ObjectRef object, float to, float seconds) { return OneAxis(object, kScale, 0, to, seconds); }
Tween ScaleY(ObjectRef object, float to, float seconds) { return OneAxis(object, kScale, 1, to, seconds); }

Tween Rotate(ObjectRef object, float degrees, float seconds, Turn turn) {
    return TurnTo(object, kRotation, degrees, seconds, turn);
}

Tween LocalRotate(ObjectRef object, float degrees, float seconds, Turn turn) {
    return TurnTo(object, kLocalRotation, degrees, seconds, turn);
}

// The degrees are not reduced to the shortest turn, so 720 goes round twice. Looped cycles repeat
// from the same start angle instead of adding up.
Tween RotateBy(ObjectRef object, float degrees, float seconds) {
    return Drive(object, kLocalRotation, seconds, [=](float from, float t) { return from + degrees * t; });
}

Tween Jump(ObjectRef object, Vec2 to, float power, float seconds, int jumps) {
    return Arc(object, kPosition, to, power, seconds, jumps);
}

Tween LocalJump(ObjectRef object, Vec2 to, float power, float seconds, int jumps) {
    return Arc(object, kLocalPosition, to, power, seconds, jumps);
}

Tween Path(ObjectRef object, std::vector<Vec2> points, float seconds, bool closed) {
    return Follow(object, kPosition, std::move(points), seconds, closed);
}

Tween LocalPath(ObjectRef object, std::vector<Vec2> points, float seconds, bool closed) {
    return Follow(object, kLocalPosition, std::move(points), seconds, closed);
}

Tween Shake(ObjectRef object, Vec2 strength, float seconds, int vibrato, float randomness) {
    // At 10 a second for 0.5 seconds there are 5 swings and 6 offsets. The first and last stay
    // zero, so the object starts and ends at rest; the four between shrink from 1 to 0.4 of the
    // strength.
    const int swings = std::max(2, int(vibrato * seconds));
    const Vec2 axes = glm::abs(glm::sign(strength));
    std::vector<Vec2> offsets(swings + 1);
    float angle = axes.x == 0 ? 90 : axes.y == 0 ? 0 : Random::Float(0, 360);
    for (int i = 1; i < swings; ++i) {
        offsets[i] = Normalized(Rotated({1, 0}, angle) * axes) * strength * (1 - float(i - 1) / swings);
        angle += 180 + Random::Float(-randomness, randomness);
    }
    const auto valueAt = [=](Vec2 rest, float t) {
        const float swing = Clamp01(t) * swings;
        // At t 1 swing equals swings, so the cap keeps last + 1 within the offsets and the blend
        // ends on the zero one.
        const int last = std::min(int(swing), swings - 1);
        return rest + Blend(offsets[last], offsets[last + 1], swing - last);
    };
    // Without this the default ease would crowd the swings into the first part of the time.
    return Drive(object, kLocalPosition, seconds, valueAt).SetEase(Ease::Linear);
}

// Sets no target, so Kill by object misses it; KillOwnedBy finds it.
Tween Float(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace Engine::Tweens
