#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// In characters.
int Length(std::string_view text);
// The byte at which that character starts; the text's size beyond its end.
size_t Offset(std::string_view text, int character);
// Empty, or all white space.
bool IsBlank(const std::string& text);
// With every broken sequence and NUL replaced.
std::string Mended(std::string_view text);

}  // namespace Engine::Utf8
