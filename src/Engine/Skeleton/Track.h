#pragma once

#include <list>

#include "Engine/Core/Callback.h"
#include "Engine/Skeleton/Rig.h"

namespace Engine {

// What a TrackEntry points to.
struct PlayingAnimation : Tracked {
    using Tracked::Expire;

    bool IsComplete() const;
    // Where in the animation its pose is taken.
    float PoseTime() const;

    std::string name;
    const RigAnimation* animation = nullptr;
    bool loop = false;
    double time = 0;
    float timeScale = 1;
    float mixDuration = 0;
    float mixTime = 0;
    // While queued: the time of the entry before it at which it takes over.
    double startsAt = 0;
    bool started = false;
    std::vector<Action> onComplete;
    std::vector<Callback<const std::string&>> onEvent;
};

// Something that a step passed, kept until the pose is up to date and listeners may do as they like.
struct TrackReport {
    // The event's name, or for a completion the animation's.
    std::string name;
    bool isCompletion = false;
    std::vector<Action> onComplete;
    std::vector<Callback<const std::string&>> onEvent;
};

// One animation at a time, with those that it is blending away and those that wait behind it.
class Track {
public:
    using Entry = std::unique_ptr<PlayingAnimation>;

    PlayingAnimation* Current() const { return _playing.empty() ? nullptr : _playing.back().get(); }
    void Set(Entry entry);
    // With no delay it follows the end (of the present loop) of the one before; a delay counts from that one's start.
    void Add(Entry entry, float delay);
    // Blends go by the clock, so that a slowed or frozen skeleton is not left between two poses.
    void Advance(float seconds, float clockSeconds, std::vector<TrackReport>& reports);
    // `scratch` is working space.
    void Apply(const Rig& rig, Rig::Pose& pose, std::array<Rig::Pose, 2>& scratch) const;

private:
    void Start(Entry entry);

    // Oldest first; the last is the current one.
    std::vector<Entry> _playing;
    std::list<Entry> _queue;
};

}  // namespace Engine
