#pragma once

#include <filesystem>
#include <string>

// Whole files at any path. Each of these throws with the path and the reason.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);
// In one go: a kill leaves either the old bytes or the new. Makes the folders on the way, as Append does.
void Replace(const std::filesystem::path& file, std::string_view bytes);
void Append(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine::Files
