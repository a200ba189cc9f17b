/*
 * Finds the row for a key in one or several sound tables, and turns the file name of a row into
 * the clips it stands for.
 */
#include "Module/Sound/Scripts/Util.h"

#include <charconv>

namespace Brelo::Module::Sound::Util {

SoundSource* GetSoundSourceNull(const Asset<SoundSourceData>& table, const std::string& key) {
    return table ? table->GetSoundSourceByKey(key) : nullptr;
}

SoundSource* GetSoundSourceNull(const std::vector<Asset<SoundSourceData>>& tables, const std::string& key) {
    std::vector<SoundSource*> rows;
    for (const Asset<SoundSourceData>& table : tables) {
        // A null table counts as one without the key.
        if (SoundSource* row = GetSoundSourceNull(table, key)) rows.push_back(row);
    }
    if (rows.size() == 1) return rows.front();
    if (rows.empty()) {
        Log::Error("{} :: not exist key", key);
    } else {
        Log::Error("duplicated key (SoundSourceDataCount :: {0} key count :: {1})", tables.size(), rows.size());
    }
    return nullptr;
}

std::vector<std::string> ClipNames(const std::string& fileName) {
    const size_t mark = fileName.find('~');
    if (mark == std::string::npos) return {fileName};

    constexpr int kMaxLast = 999;
    // The digit is cut from the prefix and counting starts at it: word_1~3 gives first 1, last 3
    // and the prefix word_. With word_10~3 the prefix is word_1 and first is 0, so the names run
    // from word_10 to word_13.
    const int first = mark > 0 ? fileName[mark - 1] - '0' : -1;
    // Text after a second "~" is ignored.
    const char* end = fileName.data() + std::min(fileName.find('~', mark + 1), fileName.size());
    // Stays -1 when no number follows or it overflows an int, so the check against first rejects
    // both cases.
    int last = -1;
    const bool isNumber = std::from_chars(fileName.data() + mark + 1, end, last).ptr == end;
    if (first < 0 || first > 9 || !isNumber || last < first || last > kMaxLast) {
        Log::Error("malformed clip range: {}", fileName);
        return {};
    }
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) {
        names.push_back(fileName.substr(0, mark - 1) + std::to_string(number));
    }
    return names;
}

std::vector<Asset<AudioClip>> FindClips(const std::string& fileName,
                                        const std::function<Asset<AudioClip>(const std::string&)>& find) {
    std::vector<Asset<AudioClip>> clips;
    for (const std::string& name : ClipNames(fileName)) {
        // Names that find does not know are dropped, so the result may be shorter than the range,
        // or empty.
        if (Asset<AudioClip> clip = find(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace Brelo::Module::Sound::Util
