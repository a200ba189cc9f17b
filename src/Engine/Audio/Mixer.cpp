/*
 * Mixes the playing voices into the sound device's buffer. Start, Control, Stop and SetVolume
 * change the list and the orders under the lock; Render copies both, then decodes, ramps and sums
 * with the lock released, so a slow decode does not hold up the callers. The sum of several voices
 * can pass full scale, so the limiter runs last.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/Opus.h"

namespace Engine {
namespace {

static_assert(Mixer::kRate == kOpusRate);
// The largest change of level in one frame: going from 0 to 1 takes 0.01 seconds, or 480 frames.
constexpr float kRampPerFrame = 1 / (0.01f * Mixer::kRate);
constexpr float kCeiling = 0.97f;
constexpr float kLimiterRecoveryPerFrame = 1 / (0.5f * Mixer::kRate);

}  // namespace

struct Mixer::Voice {
    // Fills as much of the buffer as the clip has left.
    size_t Decode(std::span<float> samples) {
        size_t filled = 0;
        // A read may give fewer frames than asked for, so it is repeated until the buffer is full.
        // A clip that yields nothing straight after a rewind ends the loop, which would otherwise
        // spin for ever.
        for (bool justRewound = false; filled < samples.size();) {
            const int frames = op_read_float_stereo(opus.get(), &samples[filled], int(samples.size() - filled));
            if (frames > 0) {
                // The decoder counts frames, while filled counts single samples, two to a frame.
                filled += frames * kChannels;
                justRewound = false;
            } else if (frames < 0 || !now.loop || std::exchange(justRewound, true) || op_pcm_seek(opus.get(), 0) != 0) {
                break;
            }
        }
        return filled;
    }

    void AddTo(std::span<float> samples, std::span<float> scratch) {
        // A pause fades to 0 first. After that nothing is decoded, so the clip keeps its position.
        const float target = now.paused ? 0 : now.gain;
        if (now.paused && level <= 0) return;
        if (level < 0) level = target;  // A clip's own attack is kept.
        const size_t filled = Decode(scratch);
        for (size_t i = 0; i < filled; i += kChannels) {
            level += std::clamp(target - level, -kRampPerFrame, kRampPerFrame);
            for (int channel = 0; channel < kChannels; ++channel) samples[i + channel] += scratch[i + channel] * level;
        }
        ranOut = filled < samples.size();
    }

    int number = 0;
    Controls ordered;
    bool stopped = false;

    // The rest belongs to the rendering thread.
    std::shared_ptr<const std::string> bytes;
    // Reads straight from bytes without a copy. Members are destroyed in reverse order, so bytes
    // must stay declared before it.
    OpusFile opus;
    Controls now;
    // Negative until the voice is first heard. This also passes for silence in AddTo, so a new
    // voice that is still paused decodes nothing.
    float level = -1;
    bool ranOut = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

int Mixer::Start(std::shared_ptr<const std::string> opusBytes) {
    auto voice = std::make_shared<Voice>();
    voice->bytes = std::move(opusBytes);
    voice->opus.reset(
        op_open_memory(reinterpret_cast<const unsigned char*>(voice->bytes->data()), voice->bytes->size(), nullptr));
    const std::scoped_lock lock(_mutex);
    // Clips that cannot be opened get a number too; later calls with it find no voice and do
    // nothing.
    voice->number = ++_lastVoice;
    if (voice->opus) _voices.push_back(voice);
    return voice->number;
}

Mixer::Voice* Mixer::Find(int voice) {
    const auto found = std::ranges::find(_voices, voice, &Voice::number);
    return found == _voices.end() ? nullptr : found->get();
}

void Mixer::Control(int voice, Controls controls) {
    const std::scoped_lock lock(_mutex);
    if (Voice* found = Find(voice)) found->ordered = controls;
}

void Mixer::Stop(int voice) {
    const std::scoped_lock lock(_mutex);
    // Pausing makes Render fade the voice out, and it is dropped from the list once its level is
    // 0.
    if (Voice* found = Find(voice)) found->stopped = found->ordered.paused = true;
}

void Mixer::SetVolume(float volume) {
    const std::scoped_lock lock(_mutex);
    _volume = volume;
}

void Mixer::Render(std::span<float> samples) {
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_voices,
                      [](const auto& voice) { return voice->ranOut || (voice->stopped && voice->level <= 0); });
        for (const auto& voice : _voices) {
            voice->now = voice->ordered;
            // Scales the copy only; scaling the order itself would shrink it again at each Render.
            voice->now.gain *= _volume;
        }
        // Start may grow the list while the voices are being decoded, so rendering walks a copy.
        _rendering = _voices;
    }
    std::ranges::fill(samples, 0.0f);
    _decoded.resize(samples.size());
    for (const auto& voice : _rendering) voice->AddTo(samples, _decoded);
    Limit(samples);
}

// Turns the whole mix down at a peak and lets it recover slowly, which is far less harsh than cutting the peak off.
void Mixer::Limit(std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); i += kChannels) {
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        // With a peak of 1.94 the gain falls at once to 0.97 / 1.94 = 0.5. As peak is at least the
        // ceiling, the gain stays at or below 1.
        _limiterGain = std::min(_limiterGain + kLimiterRecoveryPerFrame, kCeiling / peak);
        samples[i] *= _limiterGain;
        samples[i + 1] *= _limiterGain;
    }
}

}  // namespace Engine
