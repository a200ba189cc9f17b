#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The files that the game keeps between runs. A name is a plain file name: one that is empty, "." or "..", or has a
// slash, a backslash or a control character, names no file. A write that fails is logged and answers false.
namespace Engine::DataFolder {

// $XDG_DATA_HOME/vetaria, or its default under the home folder.
std::filesystem::path OfUser();
// Chosen before anything is read. A world that is given none has a temporary one.
void Use(std::filesystem::path folder);
const std::filesystem::path& Path();

bool IsPlainName(std::string_view name);
bool Exists(const std::string& name);
std::optional<std::string> Read(const std::string& name);
// Replaces the file in one go: a kill leaves either the old bytes or the new.
bool Write(const std::string& name, std::string_view bytes);
// Adds a line. A file that would grow past the bound first loses its older half.
bool AppendLine(const std::string& name, std::string_view line, size_t maxBytes);
void Remove(const std::string& name);

}  // namespace Engine::DataFolder
