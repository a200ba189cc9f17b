#pragma once

#include "Module/Native/Plugin.h"

namespace Brelo::Module::Firebase {

// Named attribution events, sent through the plug-in.
class AirbridgeEventManager : public Core::PersistentSingleton<AirbridgeEventManager> {
public:
    using Value = std::variant<std::string, bool, int, double>;
    using Attributes = std::vector<std::pair<std::string, Value>>;

    void TrackEvent(const std::string& category, const Attributes& attributes = {});
    const Native::PluginObject& GetAirbridgeManager();

    // Keys are written as they are.
    static std::string DictionaryToJson(const Attributes& dict);
    // Backslashes and double quotes only.
    static std::string EscapeJson(std::string_view text);

private:
    Native::PluginObject _airbridgeManagerInstance;
};

}  // namespace Brelo::Module::Firebase
