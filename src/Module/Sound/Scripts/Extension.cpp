/*
 * Turns a row's type into the matching call on SoundManager, and runs the repeat loops of effects
 * that sound again after an interval. The loops are kept here by key, apart from the sounds that
 * SoundManager holds, so Stop ends one or the other as the row says. Play and Stop log a key that
 * has no row and do nothing more.
 */
#include "Module/Sound/Scripts/Extension.h"

#include "Module/Sound/Scripts/SoundManager.h"

namespace Brelo::Module::Sound {
namespace {

const SoundSource* RequireRow(const std::string& key) {
    const SoundSource* row = SoundManager::Instance().GetSoundSourceByKey(key);
    if (!row) Log::Error("사운드 소스를 찾을 수 없습니다. {}", key);
    return row;
}

}  // namespace

SourceData Extension::Play(const std::string& key, Action onEnded) {
    const SoundSource* row = RequireRow(key);
    if (!row) return {};
    SoundManager& manager = SoundManager::Instance();
    switch (row->type) {
        case ESoundType::Bgm:
            // A track that is already on is not restarted, and the onEnded of this call is
            // dropped.
            if (IsPlaying(key)) return {};
            manager.StopAllBgm();
            return manager.PlayBGMByKey(key, row->delay, onEnded);
        case ESoundType::Narration: return manager.PlayNarrationByKey(key, row->delay, onEnded);
        case ESoundType::UI: return manager.PlayUIByKey(key, row->delay, onEnded);
        case ESoundType::Effect: break;
    }
    if (!row->Repeats()) return manager.PlayEffectByKey(key, row->overlap, row->loop, row->delay, onEnded);
    PlayEffectLoopWithInterval(key, row->delay, row->interval);
    return {.length = -1};
}

void Extension::Stop(const std::string& key) {
    const SoundSource* row = RequireRow(key);
    if (!row) return;
    row->Repeats() ? StopEffectLoopWithInterval({key}) : SoundManager::Instance().StopByKey(row->type, key);
}

bool Extension::IsPlaying(const std::string& key) const {
    const SoundSource* row = SoundManager::Instance().GetSoundSourceByKey(key);
    // This looks for a live sound object, so between two rounds of a repeat loop the answer is
    // false.
    return row && SoundManager::Instance().GetByKey(row->type, key);
}

void Extension::PlayEffectLoopWithInterval(const std::string& key, float delay, float interval) {
    // For a key whose loop is running, a second call changes nothing, not even the delay or
    // interval.
    if (!_loopEffectDict.contains(key)) _loopEffectDict[key] = StartRoutine(CRepeat(key, delay, interval));
}

Routine Extension::CRepeat(std::string key, float delay, float interval) {
    co_await Seconds(delay);
    while (true) {
        const float length = SoundManager::Instance().PlayEffectByKey(key).length;
        // A clip of 2 s with an interval of 3 s starts every 5 s.
        co_await Seconds(length + interval);
    }
}

void Extension::StopEffectLoopWithInterval(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Taking the entry out lets the same key be started again later.
        if (const auto loop = _loopEffectDict.extract(key)) loop.mapped().Stop();
    }
}

void Extension::StopAllEffectLoopWithInterval() {
    StopAllRoutines();
    _loopEffectDict.clear();
}

}  // namespace Brelo::Module::Sound
