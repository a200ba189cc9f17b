#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Sound {

enum class ESoundType { Bgm, Narration, Effect, UI };
inline constexpr std::array kSoundTypes{ESoundType::Bgm, ESoundType::Narration, ESoundType::Effect, ESoundType::UI};

// One row of a sound table.
struct SoundSource {
    bool HasClip() const { return !clips.empty(); }
    // An effect that comes again after a gap, in place of looping.
    bool Repeats() const { return type == ESoundType::Effect && loop && interval > 0; }

    std::string category1;
    std::string category2;
    ESoundType type = ESoundType::Bgm;
    // The clips come from the language pack.
    bool localize = false;
    // A clip's name, or a range such as "wipe_1~3".
    std::string fileName;
    std::string ext;
    float delay = 0;
    bool loop = false;
    float interval = 0;
    float volume = 1;
    // How many of this effect may sound at once; negative for any number.
    int overlap = -1;
    std::string key;
    // Each play picks one at random.
    std::vector<Asset<AudioClip>> clips;
    // The row's place in the spreadsheet.
    int idx = 0;
    bool playing = false;
};

}  // namespace Brelo::Module::Sound
