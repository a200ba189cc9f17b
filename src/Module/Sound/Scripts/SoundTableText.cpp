/*
 * Converts sound rows from and to the text of a table file. Reading and writing share one list of
 * fields and one rule for defaults, so a field that is left out on writing comes back with the
 * same value on reading. Both walk the types in the order of kSoundTypes and count places across
 * all of them, which keeps the default idx the same in both directions.
 */
#include "Module/Sound/Scripts/SoundTableText.h"

#include <fmt/format.h>

#include "Engine/Content/Fields.h"

namespace Brelo::Module::Sound::SoundTableText {
namespace {

// The type and the key are not listed, because the section and the map key carry them. The order
// here is the order of the fields in a written row.
void VisitFields(auto visit) {
    visit("fileName", &SoundSource::fileName);
    visit("localize", &SoundSource::localize);
    visit("volume", &SoundSource::volume);
    visit("overlap", &SoundSource::overlap);
    visit("loop", &SoundSource::loop);
    visit("delay", &SoundSource::delay);
    visit("interval", &SoundSource::interval);
    visit("ext", &SoundSource::ext);
    visit("category1", &SoundSource::category1);
    visit("category2", &SoundSource::category2);
    visit("idx", &SoundSource::idx);
}

SoundSource DefaultRow(ESoundType type, const std::string& key, int place) {
    return {.type = type, .localize = type == ESoundType::Narration, .fileName = key, .key = key, .idx = place};
}

std::string Scalar(const auto& value) { return fmt::format("{}", value); }

std::string Scalar(const std::string& text) {
    // Unsigned, so that the bytes of UTF-8 text are valid for isalnum and are not taken for
    // control characters below.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; };
    if (!text.empty() && std::ranges::all_of(text, isPlain) && ToLower(text) != "null") return text;
    std::string quoted;
    for (const unsigned char c : text) {
        // A quote becomes \x22, for example.
        quoted += c < ' ' || c == '"' || c == '\\' ? fmt::format("\\x{:02x}", c) : std::string(1, c);
    }
    return '"' + quoted + '"';
}

std::string WriteRow(const SoundSource& row, int place) {
    const SoundSource defaults = DefaultRow(row.type, row.key, place);
    std::vector<std::string> fields;
    VisitFields([&](const std::string& name, auto member) {
        // An Effect with the key wipe, the file name wipe_1~3 and overlap 2 becomes wipe:
        // {fileName: "wipe_1~3", overlap: 2}. Its idx appears only when it differs from the place.
        if (row.*member != defaults.*member) fields.push_back(name + ": " + Scalar(row.*member));
    });
    const std::string line = "  " + Scalar(row.key) + ":";
    return fields.empty() ? line + "\n" : fmt::format("{} {{{}}}\n", line, fmt::join(fields, ", "));
}

}  // namespace

void Read(const DataNode& file, const std::function<void(SoundSource, const DataNode&)>& take) {
    static const FieldTable rowFields = [] {
        FieldTable table;
        VisitFields([&](std::string_view name, auto member) { Fields<SoundSource>(table).Optional(name, member); });
        return table;
    }();
    file.AllowOnly({"include", "Bgm", "Narration", "Effect", "UI"});
    ObjectBuilder builder;
    int place = 0;
    for (const ESoundType type : kSoundTypes) {
        for (const DataNode& node : file[EnumName(type)].AsMap()) {
            // The count runs on between types: after two Bgm rows, the first Narration row has
            // place 2.
            SoundSource row = DefaultRow(type, node.key, place++);
            rowFields.Read(node, &row, builder);
            take(std::move(row), node);
        }
    }
}

std::string Write(const std::vector<std::string>& includes, const std::list<SoundSource>& rows) {
    std::string text = includes.empty() ? "" : fmt::format("include: [{}]\n", fmt::join(includes, ", "));
    int place = 0;
    for (const ESoundType type : kSoundTypes) {
        std::string lines;
        for (const SoundSource& row : rows) {
            if (row.type == type) lines += WriteRow(row, place++);
        }
        if (!lines.empty()) text += EnumName(type) + ":\n" + lines;
    }
    return text;
}

}  // namespace Brelo::Module::Sound::SoundTableText
