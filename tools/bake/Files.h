#pragma once

#include <filesystem>
#include <string>

namespace Bake {

namespace fs = std::filesystem;

// Throws when there is no such file.
std::string ReadFile(const fs::path& file);
// Nobody sees a half-written file, not even another bake that writes the same one.
void WriteFile(const fs::path& file, std::string_view bytes);
// Sixteen hexadecimal digits.
std::string Digest(std::string_view bytes);

}  // namespace Bake
