/*
 * Steps the animations of one track through time and lays their poses over each other. Entries
 * wait in _queue until the current one reaches their startsAt, then move to the end of _playing,
 * where older ones remain until a newer one has fully blended in. Advance collects reports that
 * copy the listeners, so they outlast the entry.
 */
#include "Engine/Skeleton/Track.h"

namespace Engine {
namespace {

// Sums of steps fall a hair short of round times.
constexpr double kSlack = 1e-5;

// Moves the entry on, and reports the events and ends that this passes.
void Run(PlayingAnimation& entry, double seconds, bool handsOver, std::vector<TrackReport>& reports) {
    // The window runs from just after the last step's end to just after this one's, so that two
    // steps do not both report one time. Before the first step it opens a hair early, which lets
    // in an event at time 0.
    const double from = entry.started ? entry.time + kSlack : entry.time - kSlack;
    entry.started = true;
    entry.time = std::max(0.0, entry.time + seconds);
    const double to = entry.time + kSlack;
    const auto passed = [&](double time) { return from < time && time <= to; };

    const double length = entry.animation->length;
    const bool loops = entry.loop && length > 0;
    // A loop that hands over at its end does not begin another round.
    const int lastRound = loops ? (handsOver ? entry.time - kSlack : to) / length : 0;
    for (int round = loops ? std::max(from, 0.0) / length : 0; round <= lastRound; ++round) {
        for (const RigAnimation::Event& event : entry.animation->events) {
            if (passed(round * length + event.time)) reports.push_back({.name = event.name, .onEvent = entry.onEvent});
        }
        if (passed((round + 1) * length)) reports.push_back({entry.name, true, entry.onComplete});
    }
}

}  // namespace

bool PlayingAnimation::IsComplete() const { return time + kSlack >= animation->length; }

float PlayingAnimation::PoseTime() const {
    const double length = animation->length;
    return loop && length > 0 ? std::fmod(time + kSlack, length) : std::min(time + kSlack, length);
}

void Track::Set(Entry entry) {
    _queue.clear();
    // What was set and replaced within one step has never been seen, so there is nothing to blend from.
    if (Current() && !Current()->started) _playing.pop_back();
    Start(std::move(entry));
}

void Track::Start(Entry entry) {
    // Handles to the old entry die here, while the entry itself stays to be blended away.
    if (Current()) Current()->Expire();
    _playing.push_back(std::move(entry));
}

void Track::Add(Entry entry, float delay) {
    if (!Current()) return Start(std::move(entry));
    const PlayingAnimation& before = _queue.empty() ? *Current() : *_queue.back();
    const double length = before.animation->length;
    // A loop of length 1 at time 2.5 is in round 2, so the next entry starts at 3.
    const int round = before.loop && length > 0 ? (before.time + kSlack) / length : 0;
    entry->startsAt = delay > 0 ? delay : (round + 1) * length;
    _queue.push_back(std::move(entry));
}

void Track::Advance(float seconds, float clockSeconds, std::vector<TrackReport>& reports) {
    if (!Current()) return;
    for (const Entry& entry : _playing) {
        entry->mixTime += clockSeconds;
        if (entry.get() != Current()) entry->time = std::max(0.0, entry->time + seconds * entry->timeScale);
    }
    for (double left = seconds;;) {
        PlayingAnimation& entry = *Current();
        const double step = left * entry.timeScale;
        const double untilNext = _queue.empty() ? INFINITY : std::max(0.0, _queue.front()->startsAt - entry.time);
        const bool handsOver = step + kSlack >= untilNext;
        Run(entry, std::min(step, untilNext), handsOver, reports);
        if (!handsOver) break;
        // What is left is in track seconds: with 0.5 left at time scale 2 the step is 1, and a
        // handover after 0.25 of it leaves 0.375.
        if (step > 0) left *= std::max(0.0, 1 - untilNext / step);
        Start(std::move(_queue.front()));
        _queue.pop_front();
    }
    // From the newest down, the first entry that has fully blended in hides those before it.
    for (size_t i = _playing.size(); --i > 0;) {
        if (_playing[i]->mixTime < _playing[i]->mixDuration) continue;
        _playing.erase(_playing.begin(), _playing.begin() + i);
        break;
    }
}

void Track::Apply(const Rig& rig, Rig::Pose& pose, std::array<Rig::Pose, 2>& scratch) const {
    if (!Current()) return;
    auto& [below, target] = scratch;
    if (_playing.size() > 1) below = pose;
    _playing[0]->animation->Apply(_playing[0]->PoseTime(), pose);
    for (const Entry& entry : std::span(_playing).subspan(1)) {
        // Starting from the pose beneath the track keeps the older animation's keys out of the
        // newer one's pose. A mixTime of 0.05 in 0.2 weighs 0.25.
        target = below;
        entry->animation->Apply(entry->PoseTime(), target);
        rig.Blend(pose, target, entry->mixTime < entry->mixDuration ? entry->mixTime / entry->mixDuration : 1);
    }
}

}  // namespace Engine
