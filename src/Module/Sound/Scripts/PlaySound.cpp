/*
 * Passes each call on to the Extension of SoundManager, and picks out the sound object that a
 * routine can wait for.
 */
#include "Module/Sound/Scripts/PlaySound.h"

#include "Module/Sound/Scripts/SoundManager.h"

namespace Brelo::Module::Sound {

SourceData PlaySound(const std::string& key, Action onEnded) {
    return key.empty() ? SourceData() : SoundManager::Instance().Extension().Play(key, std::move(onEnded));
}

void StopSound(const std::string& key) {
    if (!key.empty()) SoundManager::Instance().Extension().Stop(key);
}

bool IsSoundPlaying(const std::string& key) { return SoundManager::Instance().Extension().IsPlaying(key); }

SoundEnd PlaySoundAndWait(std::string_view key) {
    const SourceData started = PlaySound(std::string(key));
    // Sounds lists the oldest first, so the last is the one just started. An empty key means there
    // is nothing to wait for.
    return {started.key.empty() ? nullptr : SoundManager::Instance().Sounds(started.eType).back()};
}

}  // namespace Brelo::Module::Sound
