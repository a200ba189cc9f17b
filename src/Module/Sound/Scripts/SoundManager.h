#pragma once

#include "Module/Sound/Scripts/Extension.h"
#include "Module/Sound/Scripts/SoundSourceData.h"

namespace Brelo::Module::Sound {

// Plays sounds on four channels, each sound an object under its channel's root. Game code mostly needs only
// PlaySound.h.
class SoundManager : public Core::PersistentSingleton<SoundManager> {
    using enum ESoundType;

public:
    using Volume = std::optional<float>;

    void OnCreate() override;
    void OnUpdate() override;

    Sound::Extension& Extension() const { return *_extension; }
    // Sounds that are playing go on.
    void InitSoundSourceData(Asset<SoundSourceData> table);
    // Null for an unknown key, and with no table.
    SoundSource* GetSoundSourceByKey(const std::string& key) const;

    // These play the row on that channel, whatever the row's own.
    SourceData PlayBGMByKey(const std::string& key, float delay = 0, Action endCallback = {});
    SourceData PlayNarrationByKey(const std::string& key, float delay = 0, Action endCallback = {});
    SourceData PlayEffectByKey(const std::string& soundKey, int allowOverlapCount = -1, bool loop = false,
                               float delay = 0, Action endCallback = {});
    SourceData PlayUIByKey(const std::string& key, float delay = 0, Action endCallback = {});

    // Oldest first.
    std::vector<Ref<SourceObject>> Sounds(ESoundType channel) const;
    Ref<SourceObject> GetByKey(ESoundType channel, const std::string& key) const;
    Ref<SourceObject> GetBGMByKey(const std::string& key) const { return GetByKey(Bgm, key); }
    Ref<SourceObject> GetNarrationByKey(const std::string& key) const { return GetByKey(Narration, key); }
    Ref<SourceObject> GetEffectByKey(const std::string& key) const { return GetByKey(Effect, key); }
    Ref<SourceObject> GetUIByKey(const std::string& key) const { return GetByKey(UI, key); }

    // No end callback runs for a stopped sound, and no repeat loop is ended.
    void StopByKey(ESoundType channel, const std::string& key) { Stop(channel, key); }
    void StopBgmByKey(const std::string& key) { Stop(Bgm, key); }
    void StopNarrByKey(const std::string& key) { Stop(Narration, key); }
    void StopEffectByKey(const std::string& key) { Stop(Effect, key); }
    void StopUIByKey(const std::string& key) { Stop(UI, key); }
    void StopAllBgm() { Stop(Bgm); }
    void StopAllNarr() { Stop(Narration); }
    void StopAllEffect() { Stop(Effect); }
    void StopAllUI() { Stop(UI); }
    void StopAll();

    // Muting holds for later sounds too.
    void MuteOnAllBgm() { Mute({Bgm}, true); }
    void MuteOnAllNarr() { Mute({Narration}, true); }
    void MuteOnAllEffect() { Mute({Effect}, true); }
    void MuteOnAllUI() { Mute({UI}, true); }
    void MuteOnAll() { Mute({Bgm, Narration, Effect, UI}, true); }
    void MuteOffAllBgm() { Mute({Bgm}, false); }
    void MuteOffAllNarr() { Mute({Narration}, false); }
    void MuteOffAllEffect() { Mute({Effect}, false); }
    void MuteOffAllUI() { Mute({UI}, false); }
    void MuteOffAll() { Mute({Bgm, Narration, Effect, UI}, false); }

    // Pausing does not.
    void PauseAllBgm() { Pause({Bgm}, true); }
    void PauseAllNarr() { Pause({Narration}, true); }
    void PauseAllEffect() { Pause({Effect}, true); }
    void PauseAllUI() { Pause({UI}, true); }
    void PauseAll() { Pause({Bgm, Narration, Effect, UI}, true); }
    void ResumeAllBgm() { Pause({Bgm}, false); }
    void ResumeAllNarr() { Pause({Narration}, false); }
    void ResumeAllEffect() { Pause({Effect}, false); }
    void ResumeAllUI() { Pause({UI}, false); }
    void ResumeAll() { Pause({Bgm, Narration, Effect, UI}, false); }

    // For sounds started later.
    void SetDefaultVolume(Volume bgm = {}, Volume narration = {}, Volume effect = {}, Volume ui = {});
    // For the sounds there are now.
    void ChangeVolume(Volume bgm = {}, Volume narration = {}, Volume effect = {}, Volume ui = {});

    // A sound started while a condition answers false plays in silence. A condition goes with its owner.
    void AddPlayCustomCondition(const Tracked* owner, std::function<bool()> condition);
    void RemovePlayCustomCondition(const Tracked* owner);

    // The row is one of the current table.
    Routine CStopStateDelayForEditor(SoundSource* row);

    float BgmVolume = 1;
    float NarrationVolume = 1;
    float EffectVolume = 1;
    float UIVolume = 1;
    // Raised with the key of a row that was to play and has no clip, which is no fault to a player.
    Event<const std::string&> onClipMissing;

private:
    struct Channel {
        Ref<GameObject> root;
        bool muted = false;
    };
    struct Request {
        ESoundType channel;
        float delay;
        Action endCallback;
        int allowOverlapCount = -1;
        bool loop = false;
    };
    struct UnspokenLine {
        std::string key;
        Action endCallback;
    };

    SourceData Start(const std::string& key, const Request& request);
    const SoundSource* RequireRow(const std::string& key) const;
    bool HasRoomFor(const std::string& key, int allowOverlapCount) const;
    bool IsAudible() const;
    float& VolumeOf(ESoundType channel);
    void NameRoot(ESoundType channel);
    void EndUnspokenLines();
    void DestroySound(SourceObject& sound);
    void Stop(ESoundType channel, const std::optional<std::string>& key = {});
    void Mute(std::initializer_list<ESoundType> channels, bool muted);
    void Pause(std::initializer_list<ESoundType> channels, bool paused);

    Ref<Sound::Extension> _extension;
    std::map<ESoundType, Channel> _channels;
    std::vector<std::pair<Life, std::function<bool()>>> _playableConditionFunc;
    std::map<std::string, int> _effectOverlapCountDic;
    Asset<SoundSourceData> _soundSourceData;
    // Narrations without a clip, whose end comes with the next sweep.
    std::vector<UnspokenLine> _unspokenLines;
};

}  // namespace Brelo::Module::Sound
