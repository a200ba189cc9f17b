/*
 * Hands the sound data to SoundManager on creation, ahead of the PlaySound calls of the first
 * frame, and answers each press of Play with a tracked event and a sound.
 */
#include "Scripts/Common/HomeSoundManager.h"

#include "Engine/Content/Fields.h"
#include "Module/Firebase/AirbridgeEventManager.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/GameData.h"

namespace Pomuru_Vetaria::Scripts::Common {

REGISTER_COMPONENT(HomeSoundManager);

void HomeSoundManager::Describe(Fields<HomeSoundManager>& fields) {
    fields.Optional("homeSoundData", &HomeSoundManager::homeSoundData).Required("playBtn", &HomeSoundManager::playBtn);
}

void HomeSoundManager::OnCreate() {
    if (homeSoundData) SoundManager::Instance().InitSoundSourceData(homeSoundData);
    playBtn->onClick.Add(this, &HomeSoundManager::PlayButtonSound);
}

void HomeSoundManager::OnFirstFrame() {
    PlaySound("bgm_home");
    PlaySound("narr_title");
}

void HomeSoundManager::PlayButtonSound() {
    // Reads and clears the flag in one step: the press that finds it set sends "T", and later ones
    // send "F" unless something sets it again.
    const bool isFirst = std::exchange(GameData::Instance().firstInHome, false);
    Brelo::Module::Firebase::AirbridgeEventManager::Instance().TrackEvent(
        "game_entry_home_start", {{"isFirstPerSession", std::string(isFirst ? "T" : "F")}});
    PlaySound("eff_button_17");
}

}  // namespace Pomuru_Vetaria::Scripts::Common
