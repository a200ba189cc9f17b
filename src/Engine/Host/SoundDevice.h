#pragma once

#include "Engine/Audio/Mixer.h"

namespace Engine {

// Sends the current world's sound to the speakers. Where there are none, the game is silent.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void SetPaused(bool paused);

private:
    std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
    std::uint32_t _device = 0;
};

}  // namespace Engine
