#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Timeline;

// What a tween goes with: an object, a component or anything else tracked, as a pointer, a reference or a Ref.
struct TweenOwner {
    TweenOwner(const Tracked* owner) : life(owner ? owner->GetLife() : Life{}) {}
    TweenOwner(const Tracked& owner) : life(owner.GetLife()) {}
    template <class T>
    TweenOwner(const Ref<T>& owner) : life(owner.GetLife()) {}

    Life life;
};

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndless = -1;

// A handle to a motion or a sequence of them. Every call on an empty or dead one does nothing.
//
//   Tweens::MoveY(hand, 2, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { ... });
//   co_await Sequence(this).Append(Tweens::Scale(cap, 1.1f, 0.2f)).AppendInterval(1).SetLoops(2);
//
// A tween plays from its making, also on an inactive object, and reads its start value at its first update. It dies
// when it completes, is killed, or loses its owner.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : _timeline(timeline) {}

    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // Complete or dead.
    bool IsDone() const;
    bool IsPlaying() const;
    // One cycle, without the delay.
    float Duration() const;

    // On a sequence: the ease of the steps that name none.
    Tween SetEase(Curve ease) const;
    // Waits once, before the first cycle.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;
    // The builder's `seconds` is a speed in units (or degrees) per second instead. Eases like any other tween.
    Tween BySpeed() const;
    // False keeps a complete tween, for Restart.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetId(std::string id) const;
    // Lets Tweens::Kill and Tweens::IsTweening of that object find this. Moves, turns and scalings have it already.
    Tween SetTarget(ObjectRef target) const;
    Tween SetTimeScale(float scale) const;
    Tween IgnoreTimeScale() const;

    // Each replaces the one set before. They run inside a sequence too.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    // At the end of each cycle.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnRewind(Action action) const;
    Tween OnStart(const auto& owner, auto function) const { return OnStart({owner, std::move(function)}); }
    Tween OnUpdate(const auto& owner, auto function) const { return OnUpdate({owner, std::move(function)}); }
    Tween OnLoop(const auto& owner, auto function) const { return OnLoop({owner, std::move(function)}); }
    Tween OnComplete(const auto& owner, auto function) const { return OnComplete({owner, std::move(function)}); }
    Tween OnRewind(const auto& owner, auto function) const { return OnRewind({owner, std::move(function)}); }

    Tween Play() const;
    Tween Pause() const;
    // Puts back the values that it has changed, and pauses at the start.
    Tween Rewind() const;
    Tween Restart() const;
    // Leaves the values where they are and runs no callback.
    void Kill() const;

    // For sequences. A step belongs to the sequence from then on; set its delay and loops before adding it.
    Tween Append(Tween step) const;
    // Starts together with what was appended last.
    Tween Join(Tween step) const;
    Tween Insert(float at, Tween step) const;
    Tween Prepend(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float at, Action action) const;
    Tween AppendCallback(const auto& owner, auto function) const {
        return AppendCallback({owner, std::move(function)});
    }
    Tween InsertCallback(float at, const auto& owner, auto function) const {
        return InsertCallback(at, {owner, std::move(function)});
    }

private:
    Timeline* Get() const;
    template <class Change>
    Tween With(Change change) const;

    Ref<Timeline> _timeline;
};

// An empty sequence, playing.
Tween Sequence(TweenOwner owner);

enum class Turn {
    Shortest,
    // From the present angle to the very number given, so -540 is one and a half turns.
    Full,
};

// Builders. One given a destroyed object returns a dead tween.
namespace Tweens {

Tween Move(ObjectRef object, Vec2 to, float seconds);
Tween MoveX(ObjectRef object, float to, float seconds);
Tween MoveY(ObjectRef object, float to, float seconds);
Tween LocalMove(ObjectRef object, Vec2 to, float seconds);
Tween LocalMoveX(ObjectRef object, float to, float seconds);
Tween LocalMoveY(ObjectRef object, float to, float seconds);

Tween Scale(ObjectRef object, Vec2 to, float seconds);
Tween Scale(ObjectRef object, float to, float seconds);
Tween ScaleX(ObjectRef object, float to, float seconds);
Tween ScaleY(ObjectRef object, float to, float seconds);

Tween Rotate(ObjectRef object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(ObjectRef object, float degrees, float seconds, Turn turn = Turn::Shortest);
// Adds to the local angle.
Tween RotateBy(ObjectRef object, float degrees, float seconds);

// Arcs of height `power` above the straight way.
Tween Jump(ObjectRef object, Vec2 to, float power, float seconds, int jumps = 1);
Tween LocalJump(ObjectRef object, Vec2 to, float power, float seconds, int jumps = 1);

// A Catmull-Rom curve from where the object is through the points, evenly by length. A closed one returns to its start.
Tween Path(ObjectRef object, std::vector<Vec2> points, float seconds, bool closed = false);
Tween LocalPath(ObjectRef object, std::vector<Vec2> points, float seconds, bool closed = false);

// Swings `vibrato` times a second about the local position, fading out, each swing up to `randomness` degrees off the
// opposite of the last. An axis of strength 0 stays still.
Tween Shake(ObjectRef object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

// The general form. `begin` runs at the first update and returns the distance to go, for BySpeed; `apply` gets the
// eased progress, exactly 1 at the end.
Tween Custom(TweenOwner owner, float seconds, std::function<float()> begin, std::function<void(float)> apply);

// A float, Vec2 or Color through a getter and a setter, which are only called while the owner lives.
template <std::invocable Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween Value(TweenOwner owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    const auto from = std::make_shared<T>();
    const auto begin = [=] {
        *from = get();
        if constexpr (std::is_same_v<T, Color>) {
            return 1.0f;
        } else {
            return distance(*from, to);
        }
    };
    return Custom(owner, seconds, begin, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

// A field of the owner: Tweens::Value(camera, camera->size, 3, 0.5f).
template <class T>
Tween Value(TweenOwner owner, T& field, std::type_identity_t<T> to, float seconds) {
    return Value(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// From one number to another, handed to a function.
Tween Float(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set);

// For a pointer or Ref to anything with a `color`.
template <class Target>
Tween Tint(const Target& target, Color to, float seconds) {
    return target ? Value(target, target->color, to, seconds) : Tween();
}

// For a pointer or Ref to anything with a `color` or an `alpha`.
template <class Target>
Tween Fade(const Target& target, float to, float seconds) {
    if (!target) return {};
    if constexpr (requires { target->color; }) {
        return Value(target, target->color.a, to, seconds);
    } else {
        return Value(target, target->alpha, to, seconds);
    }
}

// These find paused tweens too, but not the steps of a sequence. None completes what it kills.
// The object's moves, turns and scalings, and what was given it with SetTarget.
void Kill(ObjectRef target);
bool IsTweening(ObjectRef target);
// The fades of a renderer, the sequences and values of a component.
void KillOwnedBy(TweenOwner owner);
void KillId(const std::string& id);
void KillAll(const std::string& exceptId = "");

}  // namespace Tweens
}  // namespace Engine
