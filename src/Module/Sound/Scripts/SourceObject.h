#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Module/Sound/Scripts/SoundSource.h"

namespace Brelo::Module::Sound {

enum class EAudioState { Playing, Pause };

// One started sound. It has no key when nothing started.
struct SourceData {
    std::string key;
    ESoundType eType = ESoundType::Bgm;
    EAudioState eState = EAudioState::Playing;
    float length = 0;
    std::string filename;
    float delay = 0;
};

// Sits beside the audio source of each sound.
class SourceObject : public Component {
public:
    AudioSource& Source() const { return *GetComponent<AudioSource>(); }

    SourceData sourceData;
    Action OnEndCallback;
};

}  // namespace Brelo::Module::Sound
