#include "Engine/Storage/Settings.h"

#include "Engine/Core/World.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"

namespace Engine::Settings {
namespace {

struct Values : std::map<std::string, std::vector<std::string>> {};

}  // namespace

void LoadFile(const std::filesystem::path& file) { Load(Files::Read(file)); }

void Load(std::string_view json) {
    const std::optional<Json> object = ParseJson(json);
    if (!object || !object->is_object()) throw std::runtime_error("the settings are not a JSON object");
    Values values;
    for (const auto& [name, value] : object->items()) {
        if (value.is_object()) throw std::runtime_error("the setting " + name + " is neither a text nor a list");
        // Walking a single value gives that value, and walking null gives nothing.
        for (const Json& item : value)
            values[name].push_back(item.is_string() ? item.get<std::string>() : ToText(item));
    }
    World::Get<Values>() = std::move(values);
}

std::string Text(const std::string& name, const std::string& fallback) {
    const std::vector<std::string> texts = List(name);
    return texts.empty() ? fallback : texts.front();
}

std::vector<std::string> List(const std::string& name) { return World::Get<Values>()[name]; }

}  // namespace Engine::Settings
