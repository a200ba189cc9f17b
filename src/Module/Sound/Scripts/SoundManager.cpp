/*
 * Turns a key into a sound object under its channel's root, and clears the object away when the
 * sound is over. The Play functions fill a Request and meet in Start, which looks up the row,
 * picks a clip, checks the overlap limit and sets up the source. OnUpdate sweeps the channels,
 * runs the end callbacks of finished sounds and destroys them. The objects under the roots are
 * themselves the list of live sounds; only the overlap counts are kept beside them, so removal has
 * to go through DestroySound.
 */
#include "Module/Sound/Scripts/SoundManager.h"

#include "Module/Sound/Scripts/Util.h"

namespace Brelo::Module::Sound {
namespace {

constexpr std::string_view _SOUND_ROOT_TYPE_NAME_FORMAT = "===[{0}]({1})==========================================";
// Indexed by the value of ESoundType, so the order has to match the enum, as in VolumeOf and
// ChangeVolume.
constexpr std::array kChannelLabels{"BGM", "NARRATION", "EFFECT", "UI"};

}  // namespace

void SoundManager::OnCreate() {
    PersistentSingleton::OnCreate();
    _extension = GameObject::Create("Extension", &Object()).AddComponent<Sound::Extension>();
    for (const ESoundType channel : kSoundTypes) {
        // The roots have to exist before any sound is started or listed, since Sounds looks its
        // channel up with at(), which throws for a missing one.
        _channels[channel].root = GameObject::Create("", &Object());
        NameRoot(channel);
    }
}

void SoundManager::OnUpdate() {
    for (const ESoundType channel : kSoundTypes) NameRoot(channel);
    EndUnspokenLines();
    for (const ESoundType channel : kSoundTypes) {
        // Sounds returns a fresh list, so a callback may start or stop sounds while this loop
        // runs.
        for (SourceObject* sound : Sounds(channel)) {
            // A paused source would otherwise pass for a finished one and be destroyed.
            const bool goesOn =
                sound->Source().IsPlaying() || sound->Source().loop || sound->sourceData.eState == EAudioState::Pause;
            if (goesOn) continue;
            // This has to come before DestroySound, which empties the callback. It is called
            // untested, as a sound may have been given none.
            sound->OnEndCallback();
            DestroySound(*sound);
        }
    }
}

void SoundManager::NameRoot(ESoundType channel) {
    GameObject& root = *_channels[channel].root;
    root.name = fmt::format(_SOUND_ROOT_TYPE_NAME_FORMAT, EnumName(channel), root.ChildCount());
}

void SoundManager::EndUnspokenLines() {
    // Callbacks may add lines while this runs, and those wait for the next sweep. With 2 lines due
    // and 1 added, the first 2 are erased and the third stays.
    const size_t due = _unspokenLines.size();
    // The callback is copied first because a line added by it can move the vector's storage while
    // it is still running.
    for (size_t i = 0; i < due; ++i) Action(_unspokenLines[i].endCallback)();
    _unspokenLines.erase(_unspokenLines.begin(), _unspokenLines.begin() + due);
}

void SoundManager::InitSoundSourceData(Asset<SoundSourceData> table) {
    // A null table is accepted; from then on keys find no row, and Start logs an error and plays
    // nothing.
    _soundSourceData = std::move(table);
    if (_soundSourceData) _soundSourceData->Init();
}

SoundSource* SoundManager::GetSoundSourceByKey(const std::string& key) const {
    return Util::GetSoundSourceNull(_soundSourceData, key);
}

SourceData SoundManager::PlayBGMByKey(const std::string& key, float delay, Action endCallback) {
    // Background music loops whatever its row says, so the sweep leaves it alone until it is
    // stopped.
    return Start(key, {.channel = Bgm, .delay = delay, .endCallback = endCallback, .loop = true});
}

SourceData SoundManager::PlayNarrationByKey(const std::string& key, float delay, Action endCallback) {
    return Start(key, {Narration, delay, endCallback});
}

SourceData SoundManager::PlayEffectByKey(const std::string& soundKey, int allowOverlapCount, bool loop, float delay,
                                         Action endCallback) {
    return Start(soundKey, {Effect, delay, endCallback, allowOverlapCount, loop});
}

SourceData SoundManager::PlayUIByKey(const std::string& key, float delay, Action endCallback) {
    return Start(key, {UI, delay, endCallback});
}

// An empty SourceData means that nothing was started: no row, no clip, or no room under the
// overlap limit.
SourceData SoundManager::Start(const std::string& key, const Request& request) {
    const SoundSource* row = RequireRow(key);
    if (!row) return {};
    if (!row->HasClip()) {
        // Scenes wait for a narration's end, and would wait for ever.
        if (request.channel == Narration) _unspokenLines.push_back({key, request.endCallback});
        onClipMissing(key);
        return {};
    }
    const Asset<AudioClip> clip = Util::SelectRandom(row->clips);
    if (!HasRoomFor(key, request.allowOverlapCount)) return {};
    // Counted only now that the sound is certain to start; DestroySound takes it off again.
    if (request.channel == Effect) ++_effectOverlapCountDic[key];

    const Channel& channel = _channels[request.channel];
    const char* label = kChannelLabels[static_cast<int>(request.channel)];
    GameObject& object =
        GameObject::Create(fmt::format("[{0}] {1} : {2}", label, channel.root->ChildCount(), key), channel.root);
    AudioSource& source = object.AddComponent<AudioSource>();
    SourceObject& sound = object.AddComponent<SourceObject>();
    sound.sourceData = {key, request.channel, EAudioState::Playing, clip->Length(), clip->Name(), request.delay};
    sound.OnEndCallback = request.endCallback;
    source.clip = clip;
    source.loop = request.loop;
    source.mute = channel.muted;
    // A channel at 0.5 and a row at 0.8 give 0.4.
    source.volume = VolumeOf(request.channel) * row->volume;
    // The sound still runs its full time, so its end callback comes as usual.
    if (!IsAudible()) source.volume = 0;
    source.Play(request.delay);
    Log::Debug("{} plays {} in {} s", label, clip->Name(), request.delay);
    // The caller gets a copy, which does not follow later changes such as a pause.
    return sound.sourceData;
}

const SoundSource* SoundManager::RequireRow(const std::string& key) const {
    const SoundSource* row = GetSoundSourceByKey(key);
    if (!_soundSourceData) {
        Log::Error("_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요.");
    } else if (!row) {
        Log::Error("SoundSource is null. 사운드를 찾을 수 없습니다. : {}", key);
        Log::Debug("길이가 0인 SourceData를 반환합니다.");
    }
    return row;
}

bool SoundManager::HasRoomFor(const std::string& key, int allowOverlapCount) const {
    // A limit of 0 leaves room for nothing, as no count is below it. A negative one means no
    // limit. With 2, a sound starts while 0 or 1 are alive and is refused at 2.
    if (allowOverlapCount == 0) Log::Error("allowOverlapPlay : Please enter a value other than zero : {0}", 0);
    const int alive = _effectOverlapCountDic.contains(key) ? _effectOverlapCountDic.at(key) : 0;
    return allowOverlapCount < 0 || alive < allowOverlapCount;
}

bool SoundManager::IsAudible() const {
    // Works on a copy, so a condition may add or remove conditions when it is called. An entry
    // whose owner is gone is skipped without calling it.
    for (const auto& [owner, condition] : std::vector(_playableConditionFunc)) {
        if (!owner.IsAlive() || condition()) continue;
        Log::Debug("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다.");
        return false;
    }
    return true;
}

float& SoundManager::VolumeOf(ESoundType channel) {
    return *std::array{&BgmVolume, &NarrationVolume, &EffectVolume, &UIVolume}[static_cast<int>(channel)];
}

std::vector<Ref<SourceObject>> SoundManager::Sounds(ESoundType channel) const {
    return _channels.at(channel).root->GetComponentsInChildren<SourceObject>();
}

Ref<SourceObject> SoundManager::GetByKey(ESoundType channel, const std::string& key) const {
    for (SourceObject* sound : Sounds(channel)) {
        if (sound->sourceData.key == key) return sound;
    }
    return {};
}

void SoundManager::DestroySound(SourceObject& sound) {
    // A sound can be reached twice in one frame, as when a callback stops one that the sweep has
    // yet to visit. Without this test its overlap count would drop twice.
    if (sound.Object().IsDoomed()) return;
    const std::string& key = sound.sourceData.key;
    // A count of 2 falls to 1 and stays; a count of 1 falls to 0 and its entry goes.
    if (sound.sourceData.eType == Effect && --_effectOverlapCountDic[key] <= 0) _effectOverlapCountDic.erase(key);
    // The sweep may still hold this sound in its list, and must find no callback to run.
    sound.OnEndCallback = {};
    // The object lasts until the end of the frame; switched off, it is silent and no longer listed.
    sound.SetActive(false);
    sound.Object().Destroy();
}

void SoundManager::Stop(ESoundType channel, const std::optional<std::string>& key) {
    for (SourceObject* sound : Sounds(channel)) {
        if (!key || sound->sourceData.key == key) DestroySound(*sound);
    }
    // The lines are emptied and not erased, because EndUnspokenLines may be going through them by
    // index when a callback stops a narration.
    for (UnspokenLine& line : _unspokenLines) {
        if (channel == Narration && (!key || line.key == key)) line.endCallback = {};
    }
}

void SoundManager::StopAll() {
    for (const ESoundType channel : kSoundTypes) Stop(channel);
}

void SoundManager::Mute(std::initializer_list<ESoundType> channels, bool muted) {
    for (const ESoundType channel : channels) {
        // Start reads this flag for new sounds; the loop below deals with those already there.
        _channels[channel].muted = muted;
        for (SourceObject* sound : Sounds(channel)) sound->Source().mute = muted;
    }
}

void SoundManager::Pause(std::initializer_list<ESoundType> channels, bool paused) {
    for (const ESoundType channel : channels) {
        for (SourceObject* sound : Sounds(channel)) {
            // The state is what tells the sweep that a silent source is only paused.
            sound->sourceData.eState = paused ? EAudioState::Pause : EAudioState::Playing;
            paused ? sound->Source().Pause() : sound->Source().Resume();
        }
    }
}

void SoundManager::SetDefaultVolume(Volume bgm, Volume narration, Volume effect, Volume ui) {
    // A volume that is not given keeps its present value.
    BgmVolume = bgm.value_or(BgmVolume);
    NarrationVolume = narration.value_or(NarrationVolume);
    EffectVolume = effect.value_or(EffectVolume);
    UIVolume = ui.value_or(UIVolume);
}

void SoundManager::ChangeVolume(Volume bgm, Volume narration, Volume effect, Volume ui) {
    for (const ESoundType channel : kSoundTypes) {
        const Volume volume = std::array{bgm, narration, effect, ui}[static_cast<int>(channel)];
        for (SourceObject* sound : Sounds(channel)) sound->Source().volume = volume.value_or(sound->Source().volume);
    }
}

void SoundManager::AddPlayCustomCondition(const Tracked* owner, std::function<bool()> condition) {
    // The owner's life is stored, not the pointer, so that IsAudible can tell when the owner is
    // gone.
    _playableConditionFunc.emplace_back(owner->GetLife(), std::move(condition));
}

void SoundManager::RemovePlayCustomCondition(const Tracked* owner) {
    std::erase_if(_playableConditionFunc, [owner](const auto& entry) { return entry.first == owner->GetLife(); });
}

Routine SoundManager::CStopStateDelayForEditor(SoundSource* row) {
    // The row lies inside the table, which InitSoundSourceData may replace during the wait.
    // Holding the table keeps the pointer valid.
    const Asset<SoundSourceData> keptAlive = _soundSourceData;
    co_await Seconds(1);
    row->playing = false;
}

}  // namespace Brelo::Module::Sound
