#pragma once

#include <list>

#include "Module/Sound/Scripts/SoundSheet.h"

namespace Brelo::Module::Sound {

// A sound table: what each key plays. See docs/content.md for its file.
class SoundSourceData {
public:
    // With the rows that it includes. A clip that is missing, other than a localised one, is a content error.
    static Asset<SoundSourceData> Load(const std::string& path);
    // For authoring: only the file's own rows, without clips. A file that is not there yet gives an empty table.
    static Asset<SoundSourceData> Edit(const std::filesystem::path& file);

    // Rebuilds the index, and takes the localised clips from the language pack of the moment.
    void Init();
    const std::unordered_map<std::string, SoundSource*>& GetSoundSourcesDic();
    // Null for an unknown key.
    SoundSource* GetSoundSourceByKey(const std::string& key);
    static void LoadFromBundleSound(SoundSource& row);

    SoundSheet ToSoundSheet() const;
    void Add(SoundSource row);
    void Clear();
    // Writes a table opened with Edit back to its file, or throws; nothing for any other.
    void Save() const;

    void PlayStateForEditor(SoundSource& row);
    void ResetPlayStateForEditor();

    std::list<SoundSource> soundSourceList;

private:
    void Include(const std::string& path, int depth);

    std::unordered_map<std::string, SoundSource*> _soundDict;
    std::filesystem::path _editedFile;
    std::vector<std::string> _includes;
};

}  // namespace Brelo::Module::Sound
