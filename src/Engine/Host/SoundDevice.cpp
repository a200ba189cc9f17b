/*
 * Opens SDL's default output for 32-bit float sound and lets SDL pull samples from the mixer
 * through a callback. The mixer is connected to Audio once a device is open; without one, pausing
 * and closing do nothing.
 */
#include "Engine/Host/SoundDevice.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SoundDevice::SoundDevice() {
    const SDL_AudioSpec wanted{
        .freq = Mixer::kRate,
        .format = AUDIO_F32SYS,
        .channels = Mixer::kChannels,
        .samples = 1024,
        .callback =
            [](void* mixer, Uint8* bytes, int count) {
                // SDL counts bytes and the mixer floats: 8192 bytes are 2048 samples.
                static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
            },
        .userdata = _mixer.get(),
    };
    // With no sound card ALSA would fill the terminal; the one line below says it all.
    snd_lib_error_set_handler(SayNothing);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    if (!_device) {
        Log::Warning("no sound device, so the game is silent: {}", SDL_GetError());
        return;
    }
    Audio::Connect(_mixer);
    // SDL opens a device paused, so nothing is heard before this.
    SetPaused(false);
}

SoundDevice::~SoundDevice() {
    // Closing waits for a running callback to end, so the mixer is not freed under it.
    if (_device) SDL_CloseAudioDevice(_device);
}

void SoundDevice::SetPaused(bool paused) {
    if (_device) SDL_PauseAudioDevice(_device, paused);
}

}  // namespace Engine
