#pragma once

#include <string>

namespace Engine {

// LowerName gives "korean", "chinesesimplified" and so on.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The player's language and country. A world speaks English until it is told otherwise.
namespace Locale {

// The name that LC_ALL, LC_MESSAGES or LANG gives; the locale need not be installed.
std::string OfUser();
// A name such as "ko_KR.UTF-8", "zh-Hant" or "de".
void Use(std::string_view name);

SystemLanguage Language();
// Two capitals such as "KR", or nothing.
const std::string& Country();

}  // namespace Locale
}  // namespace Engine
