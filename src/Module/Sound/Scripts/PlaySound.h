#pragma once

#include "Module/Sound/Scripts/SourceObject.h"

// The sound facade in one word. A step that has no sound has the empty key, for which these do nothing.
namespace Brelo::Module::Sound {

SourceData PlaySound(const std::string& key, Action onEnded = {});
void StopSound(const std::string& key);
bool IsSoundPlaying(const std::string& key);

// What a routine awaits: co_await PlaySoundAndWait("narr_vet_17_01").
struct SoundEnd {
    // The sound has ended or was stopped; at once when nothing played, or what plays is a loop.
    bool IsDone() const { return !sound || sound->Object().IsDoomed() || sound->Source().loop; }

    Ref<SourceObject> sound;
};
[[nodiscard]] SoundEnd PlaySoundAndWait(std::string_view key);

}  // namespace Brelo::Module::Sound
