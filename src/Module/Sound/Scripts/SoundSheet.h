#pragma once

#include "Module/Sound/Scripts/SoundSource.h"

namespace Brelo::Module::Sound {

struct SoundSheetRow {
    static SoundSheetRow From(const SoundSource& source);
    // Nothing for a row without a key or with an unknown type.
    std::optional<SoundSource> ToSoundSource() const;

    std::string category1;
    std::string category2;
    std::string type;
    bool localize = false;
    std::string file_name;
    std::string ext;
    float delay = 0;
    bool loop = false;
    float interval = 0;
    float volume = 0;
    int overlap = 0;
    std::string key;
};

// A sound table as it is exchanged with a spreadsheet.
struct SoundSheet {
    // Nothing unless the text is an object whose "datas" is a list of rows. A blank cell reads as the default.
    static std::optional<SoundSheet> FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<SoundSheetRow> datas;
};

}  // namespace Brelo::Module::Sound
