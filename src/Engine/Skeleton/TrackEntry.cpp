/*
 * Passes calls on to the track's own entry after testing the reference, so a handle may be kept
 * longer than its animation plays. The setters are const because they change that entry and not
 * the handle.
 */
#include "Engine/Skeleton/TrackEntry.h"

#include "Engine/Skeleton/Track.h"

namespace Engine {

bool TrackEntry::IsDone() const { return !_playing || _playing->IsComplete(); }
std::string TrackEntry::Name() const { return _playing ? _playing->name : ""; }
float TrackEntry::Duration() const { return _playing ? _playing->animation->length : 0; }
float TrackEntry::TrackTime() const { return _playing ? _playing->time : 0; }
float TrackEntry::TimeScale() const { return _playing ? _playing->timeScale : 0; }

TrackEntry TrackEntry::SetTrackTime(float seconds) const {
    // The next step's window opens at the new time, so events jumped over stay silent. Going back
    // to 0 after the start does not raise those at time 0 again.
    if (_playing) _playing->time = std::max(seconds, 0.0f);
    return *this;
}

TrackEntry TrackEntry::SetTimeScale(float scale) const {
    if (_playing) _playing->timeScale = scale;
    return *this;
}

TrackEntry TrackEntry::SetMixDuration(float seconds) const {
    if (_playing) _playing->mixDuration = seconds;
    return *this;
}

TrackEntry TrackEntry::OnComplete(Action action) const {
    if (_playing) _playing->onComplete.push_back(std::move(action));
    return *this;
}

TrackEntry TrackEntry::OnEvent(Callback<const std::string&> listener) const {
    if (_playing) _playing->onEvent.push_back(std::move(listener));
    return *this;
}

}  // namespace Engine
