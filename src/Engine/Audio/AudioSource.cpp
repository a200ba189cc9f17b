/*
 * Keeps a clip's position on the engine's clock and makes a mixer voice follow it. Play enlists
 * the source with the AudioSystem, which then calls Advance until the state is Stopped. A voice
 * starts only when there is a mixer and the delay has run out; state and time move on alike
 * without one.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Fields.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::clip)
        .Optional("volume", &AudioSource::volume)
        .Optional("loop", &AudioSource::loop)
        .Optional("mute", &AudioSource::mute)
        .Optional("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", [](AudioSource& source) { source.Play(); })
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play(float delaySeconds) {
    // Ends the earlier playback even when the checks below refuse a new one.
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    _state = State::Playing;
    // The clip field may change while this plays, so Advance uses this copy.
    _playingClip = clip;
    // A delay of 0.5 starts at -0.5, and the clip begins at 0.
    _time = -std::max(delaySeconds, 0.0f);
    _startFrame = Time::Frame();
    World::Get<AudioSystem>().Enlist(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    if (_voice) World::Get<AudioSystem>().mixer->Stop(std::exchange(_voice, 0));
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Resume() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::Advance() {
    // Many small steps add up to a rounding error, so a time this close to 0 or to the end counts
    // as there.
    constexpr double kRounding = 1e-5;
    if (IsPlaying() && Time::Frame() > _startFrame) _time += World::kStepSeconds;
    const double length = _playingClip->Length();
    // Keeps what lies beyond the end: 2.1 seconds into a clip of 2 becomes 0.1.
    if (loop && _time >= length) _time = std::fmod(_time, length);

    if (const std::shared_ptr<Mixer>& mixer = World::Get<AudioSystem>().mixer) {
        if (!_voice && IsPlaying() && _time > -kRounding) _voice = mixer->Start(_playingClip->Bytes());
        if (_voice) mixer->Control(_voice, {.gain = mute ? 0 : Clamp01(volume), .loop = loop, .paused = !IsPlaying()});
    }
    if (!loop && _time > length - kRounding) {
        // The device runs a little behind the clock, so the voice is left to play its last samples.
        _voice = 0;
        _state = State::Stopped;
    }
}

}  // namespace Engine
