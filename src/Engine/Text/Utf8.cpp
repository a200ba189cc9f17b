/*
 * Works on UTF-8 byte by byte: counting and offsets look just at lead bytes, while the blank test
 * mends its text first, since GLib's decoding needs valid input.
 */
#include "Engine/Text/Utf8.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace Engine::Utf8 {
namespace {
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
}  // namespace

int Length(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

// Counts down at each lead byte: in "éa", character 1 is at byte 2, as é takes two.
size_t Offset(std::string_view text, int character) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && character-- <= 0) return i;
    }
    return text.size();
}

bool IsBlank(const std::string& text) {
    const std::string valid = Mended(text);
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        if (!g_unichar_isspace(g_utf8_get_char(at))) return false;
    }
    return true;
}

std::string Mended(std::string_view text) {
    if (text.empty()) return {};
    return std::unique_ptr<char, decltype(&g_free)>(g_utf8_make_valid(text.data(), text.size()), g_free).get();
}

}  // namespace Engine::Utf8
