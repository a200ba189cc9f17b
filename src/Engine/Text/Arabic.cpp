/*
 * Copies the mended text letter by letter, leaving out vowel marks, and puts a right-to-left mark
 * at the head of a line once an Arabic letter turns up in it.
 */
#include "Engine/Text/Arabic.h"

#include <glib.h>

#include "Engine/Text/Utf8.h"

namespace Engine {

std::string ShapeArabic(std::string_view text) {
    constexpr std::string_view kRightToLeftMark = "\u200f";
    const std::string valid = Utf8::Mended(text);
    std::string shaped;
    size_t lineStart = 0;
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if ((letter >= 0x064b && letter <= 0x0652) || letter == 0x0670) continue;
        // Looks at the line as built so far, so a line gets one mark at most, even when the text
        // came with its own.
        const bool marked = std::string_view(shaped).substr(lineStart).starts_with(kRightToLeftMark);
        if (!marked && g_unichar_get_script(letter) == G_UNICODE_SCRIPT_ARABIC)
            shaped.insert(lineStart, kRightToLeftMark);
        shaped.append(at, g_utf8_next_char(at) - at);
        if (letter == '\n') lineStart = shaped.size();
    }
    return shaped;
}

}  // namespace Engine
