/*
 * Sends named events to the native plug-in, with their attributes packed into one JSON string.
 * TrackEvent gets the plug-in object from GetAirbridgeManager, which fetches it on first use and
 * keeps it for later calls.
 */
#include "Module/Firebase/AirbridgeEventManager.h"

namespace Brelo::Module::Firebase {

void AirbridgeEventManager::TrackEvent(const std::string& category, const Attributes& attributes) {
    GetAirbridgeManager().Call("trackEvent", {category, attributes.empty() ? "" : DictionaryToJson(attributes)});
}

const Native::PluginObject& AirbridgeEventManager::GetAirbridgeManager() {
    if (!_airbridgeManagerInstance) {
        _airbridgeManagerInstance = Native::Plugin::GetInstance(Native::Plugin::kAirbridgeManager);
    }
    return _airbridgeManagerInstance;
}

std::string AirbridgeEventManager::DictionaryToJson(const Attributes& dict) {
    std::string entries;
    for (const auto& [key, value] : dict) {
        // The comma goes in front of each entry but the first, which is known by `entries` still
        // being empty.
        entries += fmt::format("{}\"{}\":", entries.empty() ? "" : ",", key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            entries += '"' + EscapeJson(*text) + '"';
        } else {
            // Numbers and booleans go without quotes: level 3 and name "a" give
            // {"level":3,"name":"a"}.
            entries += std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
        }
    }
    return '{' + entries + '}';
}

std::string AirbridgeEventManager::EscapeJson(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '\\' || letter == '"') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

}  // namespace Brelo::Module::Firebase
