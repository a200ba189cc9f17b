#pragma once

#include <string>

#include "Engine/Core/Callback.h"

namespace Engine {

struct PlayingAnimation;

// One playing or queued animation of a skeleton's track. Once another has taken its place it is dead: it reads as
// done, with no name and no time, and setting anything does nothing. The setters chain.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(Ref<PlayingAnimation> playing) : _playing(playing) {}

    explicit operator bool() const { return _playing; }
    // It has reached its end at least once, or is dead. `co_await entry` waits for this.
    bool IsDone() const;
    std::string Name() const;
    float Duration() const;

    // Seconds since its start, counting on over loops and past its end. Setting it raises no events.
    float TrackTime() const;
    TrackEntry SetTrackTime(float seconds) const;
    float TimeScale() const;
    TrackEntry SetTimeScale(float scale) const;
    // How long it takes to blend in over the animation before it.
    TrackEntry SetMixDuration(float seconds) const;
    // Runs each time it reaches its end; never, if it is replaced before.
    TrackEntry OnComplete(Action action) const;
    TrackEntry OnEvent(Callback<const std::string&> listener) const;

private:
    Ref<PlayingAnimation> _playing;
};

}  // namespace Engine
