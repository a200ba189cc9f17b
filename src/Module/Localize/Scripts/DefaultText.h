#pragma once

#include "Engine/Content/Content.h"
#include "Engine/Host/Locale.h"

namespace Brelo::Module::Localize {

// The few texts that are needed before any pack has loaded.
struct DefaultText {
    struct StringData {
        std::string key;
        std::string value;
    };
    struct LocalData {
        Engine::SystemLanguage key;
        std::vector<StringData> dataList;
    };

    static constexpr const char* RESOURCE = "default_localize_text";

    static Engine::Asset<DefaultText> Load(const std::string& path);

    std::vector<LocalData> localDataList;
};

}  // namespace Brelo::Module::Localize
