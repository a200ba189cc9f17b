/*
 * Splits markup into plain text and spans over its bytes, and escapes text so that it survives
 * that. Parse walks from the front: what stands between '<' and '>' is offered to ApplyTag, which
 * opens or closes a span, and whatever it refuses goes through TakeByte into the plain text. Spans
 * refer to the plain text as built so far and may overlap without nesting.
 */
#include "Engine/Text/RichText.h"

#include <charconv>
#include <optional>

#include "Engine/Core/Names.h"

namespace Engine {
namespace {

using Style = RichText::Style;
using Entity = std::pair<char, std::string_view>;
constexpr Entity kEntities[] = {{'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'&', "&amp;"}};
// The largest size_t, so that the std::min at the end of Parse turns it into the length of the
// text.
constexpr size_t kStillOpen = std::string::npos;
constexpr float kLargestSize = 160;

// The text must not be empty. An entity is taken off whole and decoded once: "&amp;lt;" gives '&',
// then the letters "lt;".
char TakeByte(std::string_view& text) {
    for (const auto& [letter, entity] : kEntities) {
        if (!text.starts_with(entity)) continue;
        text.remove_prefix(entity.size());
        return letter;
    }
    const char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

std::optional<Style> StyleNamed(std::string_view name) {
    // Link must stay the last style, or those after it are not found by name.
    for (int i = 0; i <= int(Style::Link); ++i) {
        if (LowerName(Style(i)) == name) return Style(i);
    }
    return std::nullopt;
}

bool ReadValue(std::string_view value, RichText::Span& span) {
    const char* end = value.data() + value.size();
    switch (span.style) {
        case Style::Size:
            // The number must fill the whole value, so "20px" is refused. Writing the test as
            // !(size > 0) refuses NaN as well.
            if (std::from_chars(value.data(), end, span.size).ptr != end || !(span.size > 0)) return false;
            span.size = std::min(span.size, kLargestSize);
            return true;
        case Style::Color: {
            unsigned bits = 0;
            if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return false;
            if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return false;
            // Six digits get a full alpha: #ff8000 becomes ff8000ff, which reads as red 1, green
            // 128/255, blue 0 and alpha 1.
            if (value.size() == 7) bits = bits << 8 | 0xff;
            const auto channel = [bits](int shift) { return float(bits >> shift & 0xff) / 255; };
            span.color = {channel(24), channel(16), channel(8), channel(0)};
            return true;
        }
        case Style::Link:
            while (!value.empty()) span.link += TakeByte(value);
            return true;
        default: return value.empty();
    }
}

// False when what stands between the brackets is no tag.
bool ApplyTag(std::string_view tag, RichText& text) {
    if (tag.starts_with('/')) {
        const std::optional<Style> style = StyleNamed(tag.substr(1));
        // Searched from the back, so that </size> ends the size opened last. An unknown name gives
        // no style, which equals no span's, and the tag stays as text.
        for (auto span = text.spans.rbegin(); span != text.spans.rend(); ++span) {
            if (span->style != style || span->end != kStillOpen) continue;
            span->end = text.plain.size();
            return true;
        }
        return false;
    }
    // Without '=' this is the length of the tag, which makes the name the whole tag and the value
    // empty.
    const size_t equals = std::min(tag.find('='), tag.size());
    const std::optional<Style> style = StyleNamed(tag.substr(0, equals));
    if (!style) return false;
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    RichText::Span span{.style = *style, .begin = text.plain.size(), .end = kStillOpen};
    if (!ReadValue(value, span)) return false;
    text.spans.push_back(std::move(span));
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    while (!markup.empty()) {
        // A second '<' before any '>' makes the first one plain text: in "1 < 2 <b>x</b>" only <b>
        // and </b> are offered as tags.
        const size_t close = markup[0] == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
        if (close != std::string_view::npos && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1), text)) {
            markup.remove_prefix(close + 1);
        } else {
            text.plain += TakeByte(markup);
        }
    }
    // Tags that were never closed run to the end of the text.
    for (Span& span : text.spans) span.end = std::min(span.end, text.plain.size());
    return text;
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        const Entity* entity = std::ranges::find(kEntities, byte, &Entity::first);
        escaped += entity == std::end(kEntities) ? std::string_view(&byte, 1) : entity->second;
    }
    return escaped;
}

}  // namespace Engine
