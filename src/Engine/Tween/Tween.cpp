/*
 * Forwards calls on a light handle to the Timeline behind it, and makes, combines and finds
 * timelines. Custom gives a new timeline to the TweenPlayer, which owns it until a sequence takes
 * it over. Setters go through With, which changes nothing when the timeline is dead and returns
 * the handle for chaining. Steps must be added before the player's next step, since a playing
 * sequence that is still empty has no length and completes at once.
 */
#include "Engine/Tween/Tween.h"

#include <utility>

#include "Engine/Tween/Timeline.h"

namespace Engine {
namespace {

TweenPlayer& Player() { return World::Get<TweenPlayer>(); }

// Null when there is nothing to add.
std::unique_ptr<Timeline> TakeStep(const Timeline& sequence, const Timeline* step) {
    if (sequence.apply || step == &sequence) throw std::logic_error("only a sequence takes steps, and not itself");
    // Taking it from the player keeps it from being stepped twice, on its own and in the sequence.
    return step ? Player().Take(step) : nullptr;
}

void KillWhere(const std::function<bool(const Timeline&)>& matches) {
    // Find returns a separate list and Kill only expires timelines, so the player's own list stays
    // as it is.
    for (Timeline* timeline : Player().Find(matches)) timeline->Kill();
}

}  // namespace

Timeline* Tween::Get() const { return _timeline && _timeline->IsLive() ? _timeline.Get() : nullptr; }

template <class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this;  // A callback may assign to this handle.
    if (Timeline* timeline = Get()) change(*timeline);
    return self;
}

bool Tween::IsDone() const { return !Get() || Get()->IsComplete(); }
bool Tween::IsPlaying() const { return !IsDone() && !Get()->IsPaused(); }
float Tween::Duration() const { return Get() ? Get()->duration : 0; }

Tween Tween::SetEase(Curve ease) const {
    return With([&](Timeline& t) { t.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& t) { t.delay = seconds; });
}
Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](Timeline& t) { t.autoKill = autoKill; });
}
Tween Tween::SetId(std::string id) const {
    return With([&](Timeline& t) { t.id = std::move(id); });
}
Tween Tween::SetTarget(ObjectRef target) const {
    // The target serves searching; the tween's life depends on its owner, not on this.
    return With([&](Timeline& t) { t.target = target.GetLife(); });
}
Tween Tween::SetTimeScale(float scale) const {
    return With([&](Timeline& t) { t.timeScale = scale; });
}
Tween Tween::IgnoreTimeScale() const {
    return With([](Timeline& t) { t.ignoresTimeScale = true; });
}

Tween Tween::SetLoops(int cycles, LoopType type) const {
    return With([&](Timeline& t) {
        // A negative count never completes; 0 plays once, like 1.
        t.loops = cycles;
        t.loopType = type;
    });
}

Tween Tween::BySpeed() const {
    // Takes the builder's seconds over as the speed. The real duration is worked out from the
    // distance when the tween begins or joins a sequence; until then Duration returns the speed.
    return With([](Timeline& t) { t.speed = t.duration; });
}

Tween Tween::OnStart(Action action) const {
    return With([&](Timeline& t) { t.onStart = action; });
}
Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& t) { t.onUpdate = action; });
}
Tween Tween::OnLoop(Action action) const {
    return With([&](Timeline& t) { t.onLoop = action; });
}
Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& t) { t.onComplete = action; });
}
Tween Tween::OnRewind(Action action) const {
    return With([&](Timeline& t) { t.onRewind = action; });
}

Tween Tween::Play() const {
    return With([](Timeline& t) { t.SetPaused(false); });
}
Tween Tween::Pause() const {
    return With([](Timeline& t) { t.SetPaused(true); });
}
Tween Tween::Rewind() const {
    return With([](Timeline& t) { t.Rewind(); });
}
// Rewind leaves the tween paused, so Play must follow.
Tween Tween::Restart() const { return Rewind().Play(); }
void Tween::Kill() const {
    With([](Timeline& t) { t.Kill(); });
}

Tween Tween::Append(Tween step) const {
    // In a sequence 2 seconds long, a step of 1 starts at 2 and makes the length 3; a Join after
    // it starts at 2 as well.
    return With([](Timeline& t) { t.lastAppendedAt = t.duration; }).Join(step);
}

Tween Tween::Join(Tween step) const {
    return With([&](Timeline& t) {
        if (auto taken = TakeStep(t, step.Get())) t.Insert(t.lastAppendedAt, std::move(taken));
    });
}

Tween Tween::Insert(float at, Tween step) const {
    return With([&](Timeline& t) {
        if (auto taken = TakeStep(t, step.Get())) t.Insert(at, std::move(taken));
    });
}

Tween Tween::Prepend(Tween step) const {
    return With([&](Timeline& t) {
        if (auto taken = TakeStep(t, step.Get())) t.Prepend(std::move(taken));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // The exchange returns the old length, so a Join after the interval starts with the pause, not
    // after it.
    return With([&](Timeline& t) { t.lastAppendedAt = std::exchange(t.duration, t.duration + seconds); });
}

Tween Tween::PrependInterval(float seconds) const {
    return With([&](Timeline& t) { t.Postpone(seconds); });
}
// The callback is an empty sequence owned by the world: having no length, it completes, and runs
// the action, once its start is reached.
Tween Tween::AppendCallback(Action action) const { return Append(Sequence(World::Current()).OnComplete(action)); }

Tween Tween::InsertCallback(float at, Action action) const {
    return Insert(at, Sequence(World::Current()).OnComplete(action));
}

Tween Sequence(TweenOwner owner) { return Tweens::Custom(owner, 0, {}, {}); }

namespace Tweens {

Tween Custom(TweenOwner owner, float seconds, std::function<float()> begin, std::function<void(float)> apply) {
    Timeline& timeline = Player().Add(std::make_unique<Timeline>(owner.life, std::max(seconds, 0.0f)));
    timeline.begin = std::move(begin);
    timeline.apply = std::move(apply);
    return Tween(timeline);
}

void Kill(ObjectRef target) {
    if (target) KillWhere([&](const Timeline& t) { return t.target == target.GetLife(); });
}

bool IsTweening(ObjectRef target) {
    // Complete tweens kept by SetAutoKill(false) do not count; paused ones do.
    const auto matches = [&](const Timeline& t) { return t.target == target.GetLife() && !t.IsComplete(); };
    return target && !Player().Find(matches).empty();
}

void KillOwnedBy(TweenOwner owner) {
    KillWhere([&](const Timeline& t) { return t.owner == owner.life; });
}
void KillId(const std::string& id) {
    // Tweens without an id hold an empty one, so an empty id is kept from matching them all.
    KillWhere([&](const Timeline& t) { return !id.empty() && t.id == id; });
}
void KillAll(const std::string& exceptId) {
    // With an exception given, tweens that have no id are killed too.
    KillWhere([&](const Timeline& t) { return exceptId.empty() || t.id != exceptId; });
}

}  // namespace Tweens
}  // namespace Engine
