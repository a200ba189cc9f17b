/*
 * Plays values and sequences through their delay, cycles and steps. TweenPlayer advances the top
 * timelines, and a sequence passes its position down to its steps. PlayTo raises callbacks; Show
 * and Restore write values without them, for backward cycles, new cycles and rewinding. A callback
 * may pause, rewind or kill, which raises a counter at the root; the play methods compare it and
 * unwind when it has changed.
 */
#include "Engine/Tween/Timeline.h"

#include <limits>
#include <ranges>

namespace Engine {
namespace {
// Sixty steps of 1/60 must end a motion of one second.
constexpr double kRounding = 1e-5;
}  // namespace

void Timeline::Advance(double seconds) {
    if (_paused || _complete) return;
    PlayTo(_time + seconds * timeScale);
    if (_complete && autoKill) Kill();
}

bool Timeline::PlayTo(double time) {
    _time = time;
    const double played = time - delay;
    if (played < -kRounding) return true;
    if (!_started) {
        _started = true;
        if (!Raise(onStart)) return false;
        // Start values survive a rewind, so a replay goes from the same start.
        if (!_hasStartValues) Begin();
    }
    // A long step may end several cycles: with duration 1 and played 2.5, cycles 0 and 1 end here
    // and 0.5 is left for cycle 2.
    while (played >= (_cycle + 1) * duration - kRounding) {
        if (!PlayCycleTo(duration)) return false;
        ++_cycle;
        _complete = loops >= 0 && _cycle >= loops;
        if (_complete) return Raise(onUpdate) && Raise(onLoop) && Raise(onComplete);
        // Steps are reset for a forward cycle so that they play, and call back, again; complete
        // ones would be skipped.
        if (!RunsBackwards(_cycle)) RestoreSteps();
        if (!Raise(onLoop)) return false;
        // An endless cycle of no length would never leave this loop, so one is played per call.
        if (duration <= 0 && loops < 0) return true;
    }
    // An endless step makes duration infinite, and zero times infinity is not a number; hence the
    // separate case for cycle 0.
    return PlayCycleTo(_cycle == 0 ? played : played - _cycle * duration) && Raise(onUpdate);
}

bool Timeline::PlayCycleTo(double position) {
    if (apply || RunsBackwards(_cycle)) {
        const int interruptions = Root()._interruptions;
        ShowCycle(RunsBackwards(_cycle) ? duration - position : position);
        // ShowCycle skips apply at zero duration, where it would divide by zero, so the end value
        // is written here.
        if (apply && duration <= 0) apply(RunsBackwards(_cycle) ? 0 : 1);
        return interruptions == Root()._interruptions;
    }
    for (size_t i = 0; i < _steps.size() && _steps[i].at <= position + kRounding; ++i) {
        Timeline& step = *_steps[i].timeline;
        if (!step._complete && step.IsLive() && !step.PlayTo(position - _steps[i].at)) return false;
    }
    return true;
}

bool Timeline::Raise(const Action& action) {
    if (!action) return true;
    const int interruptions = Root()._interruptions;
    action();
    return interruptions == Root()._interruptions;
}

void Timeline::Begin() {
    _hasStartValues = true;
    const float way = begin ? begin() : 0;
    // A distance of 6 at speed 3 lasts 2 seconds. A step keeps the length from Adopt, on which the
    // sequence was laid out.
    if (speed > 0 && !_parent) duration = way / speed;
}

void Timeline::Show(double time) {
    if (!_hasStartValues || !IsLive()) return;
    const double played = std::clamp(time - delay, 0.0, Length() - delay);
    if (duration <= 0) {
        if (apply) apply(time > delay ? 1 : 0);
        return;
    }
    // The end of a cycle belongs to that cycle: with duration 1, played 2 gives cycle 1 at
    // position 1, not cycle 2 at 0.
    const int cycle = std::max(0, int(std::ceil(played / duration - kRounding)) - 1);
    const double position = cycle == 0 ? played : played - cycle * duration;
    ShowCycle(RunsBackwards(cycle) ? duration - position : position);
}

void Timeline::ShowCycle(double position) {
    if (apply && duration > 0) apply(Progress(position / duration));
    // Steps yet to start go back first, last to first, so that of several moving one value the
    // earliest start remains; those under way then write over it in order.
    for (const Step& step : _steps | std::views::reverse) {
        if (step.at >= position) step.timeline->Show(0);
    }
    for (const Step& step : _steps) {
        if (step.at < position) step.timeline->Show(position - step.at);
    }
}

void Timeline::Restore() {
    if (_started && _hasStartValues && apply && IsLive()) apply(0);
    RestoreSteps();
    _time = 0;
    _cycle = 0;
    _started = _complete = false;
}

void Timeline::RestoreSteps() {
    for (const Step& step : _steps | std::views::reverse) step.timeline->Restore();
}

void Timeline::SetPaused(bool paused) {
    if (_parent) return;
    if (paused && !_paused) ++_interruptions;
    _paused = paused;
}

void Timeline::Rewind() {
    if (_parent) return;
    const bool hadStarted = _started;
    ++_interruptions;
    _paused = true;
    Restore();
    if (hadStarted) onRewind();
}

void Timeline::Kill() {
    ++Root()._interruptions;
    Expire();
}

double Timeline::Adopt(Timeline& step) {
    // A sequence needs the length now, so the way is measured from where the object stands at present.
    if (step.speed > 0 && step.begin) step.duration = step.begin() / step.speed;
    step._parent = this;
    return step.Length();
}

void Timeline::Insert(double at, std::unique_ptr<Timeline> step) {
    duration = std::max(duration, at + Adopt(*step));
    // Steps at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_steps, at + kRounding, {}, &Step::at);
    _steps.insert(place, {at, std::move(step)});
}

void Timeline::Prepend(std::unique_ptr<Timeline> step) {
    Postpone(Adopt(*step));
    _steps.insert(_steps.begin(), {0, std::move(step)});
}

void Timeline::Postpone(double seconds) {
    for (Step& step : _steps) step.at += seconds;
    duration += seconds;
    // Shifts along with the steps, so a later Join still meets the same one.
    lastAppendedAt += seconds;
}

double Timeline::Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * std::max(loops, 1);
}

float Timeline::Progress(float t) const {
    return ease ? (*ease)(t) : _parent ? _parent->Progress(t) : Eased(kDefaultEase, t);
}

// Leaves a null slot instead of erasing, since Step may be walking the list by index; the next
// Step clears it.
std::unique_ptr<Timeline> TweenPlayer::Take(const Timeline* timeline) {
    for (auto& held : _timelines | std::views::reverse) {
        if (held.get() == timeline) return std::move(held);
    }
    return nullptr;
}

std::vector<Timeline*> TweenPlayer::Find(const std::function<bool(const Timeline&)>& matches) const {
    std::vector<Timeline*> found;
    for (const auto& timeline : _timelines) {
        if (timeline && timeline->IsLive() && matches(*timeline)) found.push_back(timeline.get());
    }
    return found;
}

void TweenPlayer::Step(Phase phase) {
    if (phase != Phase::Tweens) return;
    // Expired timelines stay in memory until here, so one killed in its own callback still exists
    // while its play methods unwind.
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline || !timeline->IsLive(); });
    const double scaled = World::kStepSeconds * Time::Scale();
    // What a callback starts waits for the next frame.
    for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline* timeline = _timelines[i].get();
        if (!timeline || !timeline->IsLive()) continue;
        try {
            timeline->Advance(timeline->ignoresTimeScale ? World::kStepSeconds : scaled);
        } catch (const std::exception& error) {
            timeline->Kill();
            Log::Error("tween: {}", error.what());
        }
    }
}

}  // namespace Engine
