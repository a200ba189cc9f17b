#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// A text with its tags taken out: <b>, <i>, <u>, <size=20>, <color=#rrggbb> and <link="id">, each ended like </b>.
// Anything else stays as it is written, apart from &lt; &gt; &quot; and &amp;.
struct RichText {
    enum class Style { B, I, U, Size, Color, Link };
    struct Span {
        Style style;
        // Bytes of `plain`.
        size_t begin = 0, end = 0;
        float size = 0;
        Color color;
        std::string link;
    };

    static RichText Parse(std::string_view markup);
    // Makes a text from outside safe between tags and as a link's id; it comes out again exactly as it went in.
    static std::string Escape(std::string_view text);

    std::string plain;
    std::vector<Span> spans;
};

}  // namespace Engine
