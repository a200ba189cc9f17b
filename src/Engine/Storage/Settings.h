#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The JSON object given with --settings; README.md says what each setting is for. The file is read strictly: a name
// that is not in the table below, or a value of another kind, stops the game. One that is absent reads as the
// fallback.
namespace Engine::Settings {

enum class Kind {
    Text,
    // "host" or "host:port", with no scheme or path.
    Host,
    // http or https.
    Address,
    // A list of http or https addresses.
    Addresses,
};

struct Setting {
    const char* name;
    Kind kind;
};

// Every setting that the game reads.
std::span<const Setting> All();
// What a value of that kind must be, in words: "a host, as host or host:port".
std::string Expected(Kind kind);

// These replace all settings. They throw one line that names the file and the setting at fault, and what it must be.
void LoadFile(const std::filesystem::path& file);
void Load(std::string_view json, const std::string& source = "the settings");

std::string Text(const std::string& name, const std::string& fallback = "");
std::vector<std::string> List(const std::string& name);

}  // namespace Engine::Settings
