/*
 * Converts the sound table between JSON text, sheet rows and the SoundSource rows that the game
 * plays. FromJson and ToJson both walk the columns through VisitCells, so the two directions share
 * one list of names. From and ToSoundSource then translate between a sheet row and a SoundSource.
 */
#include "Module/Sound/Scripts/SoundSheet.h"

#include "Engine/Storage/Json.h"

namespace Brelo::Module::Sound {
namespace {

// The row may be const, as it is for writing. A new column is added here, and in CopyAlikeFields
// too if both row types hold it in the same form.
void VisitCells(auto& row, auto visit) {
    visit("category1", row.category1);
    visit("category2", row.category2);
    visit("type", row.type);
    visit("localize", row.localize);
    visit("file_name", row.file_name);
    visit("ext", row.ext);
    visit("delay", row.delay);
    visit("loop", row.loop);
    visit("interval", row.interval);
    visit("volume", row.volume);
    visit("overlap", row.overlap);
    visit("key", row.key);
}

// Type and file name are left to the callers: the type is text on one side and an enum on the
// other, and the file name's field is spelled differently.
void CopyAlikeFields(const auto& from, auto& to) {
    to.category1 = from.category1;
    to.category2 = from.category2;
    to.localize = from.localize;
    to.ext = from.ext;
    to.delay = from.delay;
    to.loop = from.loop;
    to.interval = from.interval;
    to.volume = from.volume;
    to.overlap = from.overlap;
    to.key = from.key;
}

void ReadCell(const Json& cell, auto& value) { cell.get_to(value); }
// A spreadsheet sends a label made of digits as a number.
void ReadCell(const Json& cell, std::string& value) {
    value = cell.is_number() ? ToText(cell) : cell.get<std::string>();
}

Json WriteCell(const auto& value) { return value; }
// As a double, 0.8f would be written 0.800000011920929.
Json WriteCell(float value) { return ParseJson(fmt::format("{}", value)).value_or(0); }

}  // namespace

SoundSheetRow SoundSheetRow::From(const SoundSource& source) {
    SoundSheetRow row{.type = EnumName(source.type), .file_name = source.fileName};
    CopyAlikeFields(source, row);
    return row;
}

std::optional<SoundSource> SoundSheetRow::ToSoundSource() const {
    const std::optional<ESoundType> channel = EnumFromName<ESoundType>(type);
    // A row without a key could not be looked up, and one with an unknown type has no channel to
    // play on.
    if (key.empty() || !channel) return std::nullopt;
    SoundSource source{.type = *channel, .fileName = file_name};
    CopyAlikeFields(*this, source);
    return source;
}

std::optional<SoundSheet> SoundSheet::FromJson(std::string_view text) {
    // Text that does not parse becomes a JSON null, which contains no "datas" and so ends in
    // nullopt.
    const Json json = ParseJson(text).value_or(nullptr);
    if (!json.contains("datas") || !json["datas"].is_array()) return std::nullopt;
    try {
        SoundSheet sheet;
        for (const Json& cells : json["datas"]) {
            VisitCells(sheet.datas.emplace_back(), [&](const char* name, auto& value) {
                const Json cell = cells.value(name, Json());
                const bool blank = cell.is_null() || (cell.is_string() && cell.get_ref<const std::string&>().empty());
                // A blank cell leaves the field at the default of SoundSheetRow.
                if (!blank) ReadCell(cell, value);
            });
        }
        return sheet;
    } catch (const Json::exception&) {
        // One cell of the wrong kind, such as a word where a number belongs, rejects the whole
        // sheet, so no half-read table gets out.
        return std::nullopt;
    }
}

std::string SoundSheet::ToJson() const {
    // Made an array from the start, so that a sheet without rows writes [] and not null, which
    // FromJson would refuse.
    Json rows = Json::array();
    for (const SoundSheetRow& row : datas) {
        Json& cells = rows.emplace_back();
        VisitCells(row, [&](const char* name, const auto& value) { cells[name] = WriteCell(value); });
    }
    return ToText({{"datas", rows}});
}

}  // namespace Brelo::Module::Sound
