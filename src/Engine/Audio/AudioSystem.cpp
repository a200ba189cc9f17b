/*
 * Advances the enlisted sources in the audio phase and passes the listener volume to the mixer. A
 * source that stops only changes its state; the next audio phase takes it off the list.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/Audio.h"

namespace Engine {

void AudioSystem::Enlist(AudioSource& source) {
    // A source stopped and played again may still be listed, and a second entry would advance it
    // twice a frame.
    if (std::ranges::count(_sources, &source, &Ref<AudioSource>::Get) == 0) _sources.push_back(source);
}

void AudioSystem::Step(Phase phase) {
    if (phase != Phase::Audio) return;
    std::erase_if(_sources,
                  [](const AudioSource* source) { return !source || source->_state == AudioSource::State::Stopped; });
    for (AudioSource* source : _sources) source->RunHook([source] { source->Advance(); });
    if (mixer) mixer->SetVolume(listenerVolume);
}

void Audio::SetListenerVolume(float volume) { World::Get<AudioSystem>().listenerVolume = Clamp01(volume); }
float Audio::ListenerVolume() { return World::Get<AudioSystem>().listenerVolume; }
void Audio::Connect(std::shared_ptr<Mixer> mixer) { World::Get<AudioSystem>().mixer = std::move(mixer); }

}  // namespace Engine
