#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Plays one clip. It is timed by the engine's clock, whatever the time scale, and so behaves alike with no sound
// device. It stops when it is switched off.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // From the clip's start, after the delay. It counts as playing from this call on. Nothing without a clip.
    void Play(float delaySeconds = 0);
    void Stop();
    void Pause();
    void Resume();
    // False while paused.
    bool IsPlaying() const { return _state == State::Playing; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    // Moves on by one frame, and brings the voice into line with the fields.
    void Advance();

    State _state = State::Stopped;
    Asset<AudioClip> _playingClip;
    // Seconds into the clip; negative during the delay.
    double _time = 0;
    std::int64_t _startFrame = 0;
    int _voice = 0;
};

}  // namespace Engine
