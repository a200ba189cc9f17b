/*
 * Joins the texts of one language into a single string for viewing. The pack's table is read
 * first, the built-in texts are added, placeholders are filled, and the result is shaped as a
 * whole.
 */
#include "Module/Localize/Scripts/LanguageSheet.h"

#include "Engine/Content/Fields.h"
#include "Engine/Text/Arabic.h"
#include "Module/Localize/Scripts/DefaultText.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Localize/Scripts/XmlManager.h"

namespace Brelo::Module::Localize {

REGISTER_COMPONENT(LanguageSheet);

void LanguageSheet::Describe(Fields<LanguageSheet>& fields) { fields.Required("pack", &LanguageSheet::pack); }

void LanguageSheet::OnCreate() {
    // value() throws when the pack has no such table, so a wrong pack name does not pass
    // unnoticed.
    auto texts =
        XmlManager::ReadXmlToDicString(AssetBundle(pack).LoadText(LocalizeResourceManager::TEXT_TABLE).value());
    const Asset<DefaultText> builtIn = LoadAsset<DefaultText>(DefaultText::RESOURCE);
    for (const DefaultText::LocalData& local : builtIn->localDataList) {
        if (LowerName(local.key) != pack) continue;
        // emplace leaves existing keys alone, so the pack's text wins over a built-in one.
        for (const auto& [key, value] : local.dataList) texts.emplace(key, value);
    }
    // A key that is absent becomes an empty entry. Adding it does not disturb texts passed in as
    // values, because a std::map keeps references to its elements valid.
    const auto fill = [&](const char* key, const auto&... values) {
        texts[key] = fmt::format(fmt::runtime(texts[key]), values...);
    };
    fill("maintenance", 2030, "04", "09", "18", "30");
    fill("parents_gate", texts["yellow"], texts["green"], texts["blue"]);

    std::string sheet;
    for (const auto& [key, text] : texts) sheet += (sheet.empty() ? "" : " • ") + text;
    // The tables write a line break as a backslash followed by n; both characters give way to one
    // space.
    for (size_t at = 0; (at = sheet.find("\\n", at)) != std::string::npos;) sheet.replace(at, 2, " ");
    GetComponent<Text>()->SetText(ShapeArabic(sheet));
}

}  // namespace Brelo::Module::Localize
