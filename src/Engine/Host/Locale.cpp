/*
 * Turns a locale name into a language and a country, which each world keeps as one value. The
 * first piece of the name picks the language from a table; later pieces may tell which Chinese is
 * meant or give the country.
 */
#include "Engine/Host/Locale.h"

#include <cstdlib>
#include <ranges>

#include "Engine/Core/Names.h"
#include "Engine/Core/World.h"

namespace Engine::Locale {
namespace {

using enum SystemLanguage;

struct Place {
    SystemLanguage language = English;
    std::string country;
};

// Expects lower case. An empty code counts as English, while one that the table lacks gives
// Unknown.
SystemLanguage LanguageOf(std::string_view code) {
    static const std::map<std::string_view, SystemLanguage> languages{
        {"", English},      {"c", English},    {"posix", English}, {"ar", Arabic},     {"bg", Bulgarian},
        {"ca", Catalan},    {"cs", Czech},     {"da", Danish},     {"de", German},     {"el", Greek},
        {"en", English},    {"es", Spanish},   {"fi", Finnish},    {"fr", French},     {"he", Hebrew},
        {"hi", Hindi},      {"hu", Hungarian}, {"id", Indonesian}, {"it", Italian},    {"ja", Japanese},
        {"ko", Korean},     {"nb", Norwegian}, {"nl", Dutch},      {"nn", Norwegian},  {"pl", Polish},
        {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},    {"sk", Slovak},     {"sv", Swedish},
        {"th", Thai},       {"tr", Turkish},   {"uk", Ukrainian},  {"vi", Vietnamese}, {"zh", Chinese}};
    const auto found = languages.find(code);
    return found == languages.end() ? Unknown : found->second;
}

SystemLanguage ChineseOf(std::string_view scriptOrCountry) {
    if (scriptOrCountry == "hans" || scriptOrCountry == "cn" || scriptOrCountry == "sg") return ChineseSimplified;
    for (const std::string_view traditional : {"hant", "tw", "hk", "mo"}) {
        if (scriptOrCountry == traditional) return ChineseTraditional;
    }
    return Chinese;
}

}  // namespace

std::string OfUser() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over like one that is not set.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "";
}

void Use(std::string_view name) {
    // Cuts off the encoding and modifier: "ko_KR.UTF-8" becomes "ko_kr". Without either, the
    // search gives npos and the whole name stays.
    std::string tag = ToLower(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(tag, '-', '_');
    Place place{LanguageOf(tag.substr(0, tag.find('_')))};
    for (const auto piece : tag | std::views::split('_') | std::views::drop(1)) {
        const std::string_view part(piece.begin(), piece.end());
        // The first piece that settles the script wins, as the language is then no longer plain
        // Chinese: "zh-Hant-CN" stays traditional, with "CN" as its country.
        if (place.language == Chinese) place.language = ChineseOf(part);
        if (part.size() == 2) place.country = {char(std::toupper(part[0])), char(std::toupper(part[1]))};
    }
    // Replaces both values, so a name without a country clears the one set before.
    World::Get<Place>() = place;
}

SystemLanguage Language() { return World::Get<Place>().language; }
const std::string& Country() { return World::Get<Place>().country; }

}  // namespace Engine::Locale
