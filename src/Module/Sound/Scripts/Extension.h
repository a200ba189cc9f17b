#pragma once

#include "Module/Sound/Scripts/SourceObject.h"

namespace Brelo::Module::Sound {

// Plays the rows of the current table by key, each as its row says.
class Extension : public Component {
public:
    // onEnded runs when a sound that does not loop plays to its end, and soon for a narration that has no clip.
    SourceData Play(const std::string& key, Action onEnded = {});
    void Stop(const std::string& key);
    // Also while the sound is paused, silent or waiting out its delay.
    bool IsPlaying(const std::string& key) const;

    void PlayEffectLoopWithInterval(const std::string& key, float delay, float interval);
    // The clip that is sounding plays to its end.
    void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
    void StopAllEffectLoopWithInterval();

private:
    Routine CRepeat(std::string key, float delay, float interval);

    std::map<std::string, RoutineHandle> _loopEffectDict;
};

}  // namespace Brelo::Module::Sound
