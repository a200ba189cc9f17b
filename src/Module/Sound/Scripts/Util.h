#pragma once

#include "Module/Sound/Scripts/SoundSourceData.h"

namespace Brelo::Module::Sound::Util {

SoundSource* GetSoundSourceNull(const Asset<SoundSourceData>& table, const std::string& key);
// The row when exactly one of the tables holds the key; anything else is logged.
SoundSource* GetSoundSourceNull(const std::vector<Asset<SoundSourceData>>& tables, const std::string& key);

template <class T>
const T& SelectRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

// "word_1~3" is word_1, word_2 and word_3. Only one digit before the "~" counts. A malformed range is logged, and
// gives no name.
std::vector<std::string> ClipNames(const std::string& fileName);
// The clips that `find` knows of those names, in order.
std::vector<Asset<AudioClip>> FindClips(const std::string& fileName,
                                        const std::function<Asset<AudioClip>(const std::string&)>& find);

}  // namespace Brelo::Module::Sound::Util
