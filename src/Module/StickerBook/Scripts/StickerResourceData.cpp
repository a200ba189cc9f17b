/*
 * Turns a YAML catalogue into a shared list of stickers, and for authoring fills the same list
 * from sprite sheets. The slot sheet has to come first, as it replaces the whole list, while the
 * other two only add pictures to entries that exist.
 */
#include "Module/StickerBook/Scripts/StickerResourceData.h"

#include <sstream>

#include "Engine/Content/Fields.h"

namespace Brelo::Module::StickerBook {

void StickerResourceData::Info::Describe(Fields<Info>& fields) {
    fields.Required("id", &Info::id)
        .Required("name", &Info::name)
        .Optional("basic", &Info::basic)
        .Optional("used", &Info::used)
        .Optional("empty", &Info::empty)
        .Optional("bigs", &Info::bigs)
        .Optional("reward", &Info::reward)
        .Optional("polygonTolerance", &Info::polygonTolerance);
}

// A file without "datas" does not describe a catalogue, whereas most fields of an entry may be
// left out and keep their defaults.
void StickerResourceData::Describe(Fields<StickerResourceData>& fields) {
    fields.Required("datas", &StickerResourceData::datas);
}

Asset<StickerResourceData> StickerResourceData::Load(const std::string& path) {
    const DataNode file = Content::ReadYaml(path + kEnding);
    auto catalogue = std::make_shared<StickerResourceData>();
    ObjectBuilder builder;
    ReadField(file, *catalogue, builder);
    // Ids 0, 1, 1 are rejected at the third entry, whose place is 2. Other code indexes the list
    // by id after a mere range check, so a gap or a duplicate would give the wrong sticker.
    for (int place = 0; const DataNode& entry : file["datas"].AsList()) {
        if (entry["id"].AsInt() != place++) entry.Fail("a sticker's id must be its place in the list");
    }
    return catalogue;
}

void StickerResourceData::LoadSlotPictures(Atlas& sheet) {
    constexpr int kName = 5, kNumber = 6, kKind = 7;
    std::vector<Info> entries;
    std::string number;
    for (const std::string& spriteName : sheet.Names()) {
        std::vector<std::string> parts;
        std::istringstream words(spriteName);
        for (std::string word; std::getline(words, word, '_');) parts.push_back(word);

        // The checked access also covers the two lower indexes used below: a name with fewer than
        // eight parts throws here, before the old list is touched.
        const std::string& kind = parts.at(kKind);
        // Only a change of number starts a new entry, so the sprites of one sticker must be
        // adjacent in the sheet. The sprite a_b_c_d_e_cat_03_use sets the used picture of "cat03".
        if (entries.empty() || parts[kNumber] != number) {
            number = parts[kNumber];
            Info entry;
            entry.id = static_cast<int>(entries.size());
            entry.name = parts[kName] + number;
            entries.push_back(entry);
        }
        if (kind == "basic") entries.back().basic = sheet.Get(spriteName);
        if (kind == "use") entries.back().used = sheet.Get(spriteName);
        if (kind == "empty") entries.back().empty = sheet.Get(spriteName);
    }
    datas = std::move(entries);
}

void StickerResourceData::LoadBigPictures(Atlas& sheet) {
    for (int id = 0; const std::string& spriteName : sheet.Names()) datas.at(id++).bigs = {sheet.Get(spriteName)};
}

void StickerResourceData::LoadRewardPictures(Atlas& sheet) {
    // The first sprite goes to id 2, past the starters. One sprite too many throws.
    for (int id = kStarterCount; const std::string& spriteName : sheet.Names())
        datas.at(id++).reward = sheet.Get(spriteName);
}

}  // namespace Brelo::Module::StickerBook
