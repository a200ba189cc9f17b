#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The JSON object given with --settings; README.md lists its names. A setting is a text or a list of texts, and one
// that is absent reads as the fallback.
namespace Engine::Settings {

// These replace all settings, and throw when the file is missing or is no such object.
void LoadFile(const std::filesystem::path& file);
void Load(std::string_view json);

std::string Text(const std::string& name, const std::string& fallback = "");
// A single text counts as a list of one.
std::vector<std::string> List(const std::string& name);

}  // namespace Engine::Settings
