#pragma once

#include "Module/Sound/Scripts/SoundManager.h"

namespace Brelo::Module::Sound {

// Buttons that play, mute, pause and stop each channel.
class SampleScene : public Component {
public:
    static void Describe(Fields<SampleScene>& fields);
    void OnCreate() override { SoundManager::Instance().InitSoundSourceData(soundData); }

    Asset<SoundSourceData> soundData;
    std::string testBgmKey;
    std::string testNarrKey;
    std::string testEffKey;
    std::string testUiKey;
    std::string testIntervalKey;
};

}  // namespace Brelo::Module::Sound
