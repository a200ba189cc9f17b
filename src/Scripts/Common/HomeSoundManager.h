#pragma once

#include "Engine/Ui/Button.h"
#include "Module/Sound/Scripts/SoundSourceData.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// The home screen's music and title, and the sound of its Play button.
class HomeSoundManager : public Component {
public:
    static void Describe(Fields<HomeSoundManager>& fields);
    void OnCreate() override;
    void OnFirstFrame() override;

    void PlayButtonSound();

    Asset<SoundSourceData> homeSoundData;
    Ref<Button> playBtn;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
