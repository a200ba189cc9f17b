/*
 * Builds the table that maps a key to the sound it plays, either for the game, with included
 * tables merged in and clips loaded, or for authoring, with the bare rows of one file that can be
 * saved again. Rows live in a list, and an index of pointers into it is built on the first lookup.
 * It has to be a list, because its elements keep their address while others are added, removed or
 * moved. Localised rows get their clips when the index is built, the others while the file is
 * read.
 */
#include "Module/Sound/Scripts/SoundSourceData.h"

#include "Engine/Content/Fields.h"
#include "Engine/Storage/Files.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Sound/Scripts/SoundTableText.h"
#include "Module/Sound/Scripts/Util.h"

namespace Brelo::Module::Sound {

Asset<SoundSourceData> SoundSourceData::Load(const std::string& path) {
    auto table = std::make_shared<SoundSourceData>();
    table->Include(path, 0);
    return table;
}

void SoundSourceData::Include(const std::string& path, int depth) {
    constexpr int kMaxDepth = 16;
    const DataNode file = Content::ReadYaml(path + ".sounds.yaml");
    for (const DataNode& other : file["include"].AsList()) {
        // A file at depth 16 is still read but may not include another, so a cycle ends here as an
        // error and not in endless recursion.
        if (depth == kMaxDepth) other.Fail("the table includes itself");
        Detail::Blame(other, [&] { Include(other.AsText(), depth + 1); });
    }
    // The file's own rows wait in a separate list, so the erase below touches just the rows that
    // came earlier. A key defined again thus replaces the included row, while a key used twice in
    // one file stays twice for Init to report.
    std::list<SoundSource> own;
    SoundTableText::Read(file, [&](SoundSource row, const DataNode& node) {
        const auto load = [&](const std::string& name) {
            return LoadAsset<AudioClip>("Sound/" + EnumName(row.type) + "/" + name);
        };
        if (!row.localize) Detail::Blame(node, [&] { row.clips = Util::FindClips(row.fileName, load); });
        std::erase_if(soundSourceList, [&](const SoundSource& included) { return included.key == row.key; });
        own.push_back(std::move(row));
    });
    soundSourceList.splice(soundSourceList.end(), own);
}

Asset<SoundSourceData> SoundSourceData::Edit(const std::filesystem::path& file) {
    auto table = std::make_shared<SoundSourceData>();
    // Set before the check for the file, so that Save can create one that is not there yet.
    table->_editedFile = file;
    if (!std::filesystem::exists(file)) return table;
    const DataNode data = DataNode::Parse(Files::Read(file), file);
    for (const DataNode& other : data["include"].AsList()) table->_includes.push_back(other.AsText());
    SoundTableText::Read(data, [&](SoundSource row, const DataNode&) { table->Add(std::move(row)); });
    return table;
}

void SoundSourceData::Init() {
    _soundDict.clear();
    for (SoundSource& row : soundSourceList) {
        // The first row of a key wins. A later one stays in the list but is not indexed, and gets
        // no localised clips here.
        if (!_soundDict.emplace(row.key, &row).second) {
            Log::Error("중복키가 사용되었습니다. {}", row.key);
        } else if (row.localize) {
            LoadFromBundleSound(row);
        }
    }
}

const std::unordered_map<std::string, SoundSource*>& SoundSourceData::GetSoundSourcesDic() {
    // Add and Clear empty the index, so the next lookup rebuilds it. Code that changes
    // soundSourceList directly must call Init itself.
    if (_soundDict.empty()) Init();
    return _soundDict;
}

SoundSource* SoundSourceData::GetSoundSourceByKey(const std::string& key) {
    const auto found = GetSoundSourcesDic().find(key);
    return found == _soundDict.end() ? nullptr : found->second;
}

void SoundSourceData::LoadFromBundleSound(SoundSource& row) {
    row.clips = Util::FindClips(row.fileName, [](const std::string& name) {
        return Localize::LocalizeResourceManager::Instance().GetAudioClipByName(name);
    });
}

SoundSheet SoundSourceData::ToSoundSheet() const {
    SoundSheet sheet;
    for (const SoundSource& row : soundSourceList) sheet.datas.push_back(SoundSheetRow::From(row));
    return sheet;
}

void SoundSourceData::Add(SoundSource row) {
    soundSourceList.push_back(std::move(row));
    _soundDict.clear();
}

void SoundSourceData::Clear() {
    soundSourceList.clear();
    _soundDict.clear();
}

void SoundSourceData::Save() const {
    if (!_editedFile.empty()) Files::Replace(_editedFile, SoundTableText::Write(_includes, soundSourceList));
}

void SoundSourceData::PlayStateForEditor(SoundSource& row) {
    row.playing = true;
    // Found by address, since keys may repeat. The splice moves the element without copying it, so
    // pointers in the index stay valid.
    const auto place = std::ranges::find_if(soundSourceList, [&](const SoundSource& other) { return &other == &row; });
    if (place != soundSourceList.end()) soundSourceList.splice(soundSourceList.begin(), soundSourceList, place);
    Log::Debug(
        "<color={0}>Play Sound.</color>  type:<b>{1}</b> : key:<b>{2}</b>  fileName:<b>{3}</b>  ext:<b>{4}</b>  "
        "delay:<b>{5}</b>  interval:<b>{6}</b> localize:<b>{7}</b>  loop:<b>{8}</b>  clipCount:<b>{9}</b>",
        row.HasClip() ? "green" : "red", EnumName(row.type), row.key, row.fileName, row.ext, row.delay, row.interval,
        row.localize, row.loop, row.clips.size());
}

void SoundSourceData::ResetPlayStateForEditor() {
    for (SoundSource& row : soundSourceList) row.playing = false;
}

}  // namespace Brelo::Module::Sound
