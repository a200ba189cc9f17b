#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"

namespace Engine {

// Steps the sources that are playing. Game code has no need of it.
class AudioSystem : public System {
public:
    void Enlist(AudioSource& source);
    void Step(Phase phase) override;

    std::shared_ptr<Mixer> mixer;
    float listenerVolume = 1;

private:
    std::vector<Ref<AudioSource>> _sources;
};

}  // namespace Engine
