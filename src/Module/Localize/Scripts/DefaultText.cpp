/*
 * Reads the built-in texts from a YAML file whose top level maps language names to key and text
 * pairs.
 */
#include "Module/Localize/Scripts/DefaultText.h"

#include "Engine/Core/Names.h"

namespace Brelo::Module::Localize {
using namespace Engine;

Asset<DefaultText> DefaultText::Load(const std::string& path) {
    const auto table = std::make_shared<DefaultText>();
    const DataNode file = Content::ReadYaml(path + ".yaml");
    for (const DataNode& entry : file.AsMap()) {
        const std::optional<SystemLanguage> language = EnumFromName<SystemLanguage>(entry.key);
        // The entry's key has to be the name of a SystemLanguage enumerator.
        if (!language) entry.Fail("is no language");
        // The reference is good for this pass only, since the next emplace_back may move the
        // elements.
        LocalData& local = table->localDataList.emplace_back(LocalData{*language});
        for (const DataNode& text : entry.AsMap()) local.dataList.push_back({text.key, text.AsText()});
    }
    return table;
}

}  // namespace Brelo::Module::Localize
