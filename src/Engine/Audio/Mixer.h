#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Decodes and sums the voices, for the sound device's thread. Every change of level is a short ramp, so nothing clicks.
class Mixer {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    struct Controls {
        float gain = 0;
        bool loop = false;
        bool paused = true;
    };

    Mixer();
    ~Mixer();

    // The voice's number, never 0. It waits for its first Control. The number is harmless once the voice has ended.
    int Start(std::shared_ptr<const std::string> opusBytes);
    void Control(int voice, Controls controls);
    void Stop(int voice);
    void SetVolume(float volume);
    // Fills the buffer with interleaved samples, all between -1 and 1.
    void Render(std::span<float> samples);

private:
    struct Voice;
    Voice* Find(int voice);
    void Limit(std::span<float> samples);

    // Guards the list and the voices' orders; it is never held while decoding.
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    int _lastVoice = 0;
    float _volume = 1;

    std::vector<std::shared_ptr<Voice>> _rendering;
    std::vector<float> _decoded;
    float _limiterGain = 1;
};

}  // namespace Engine
