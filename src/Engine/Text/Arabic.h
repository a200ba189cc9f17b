#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Readies an Arabic text for display: vowel marks go, digits stay as they are, and each line that holds Arabic runs
// right to left whatever it starts with. The letters stay in reading order, because the typesetter joins and orders
// them; so shaping twice does no harm.
std::string ShapeArabic(std::string_view text);

}  // namespace Engine
