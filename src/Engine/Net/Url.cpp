/*
 * Tells web addresses from others and percent-encodes text and forms.
 */
#include "Engine/Net/Url.h"

#include <fmt/core.h>

#include "Engine/Core/Names.h"

namespace Engine::Url {

bool IsWeb(std::string_view url) {
    const size_t mark = url.find("://");
    const std::string scheme = ToLower(url.substr(0, mark));
    return mark != url.npos && (scheme == "http" || scheme == "https") && url.size() > mark + 3 &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter two escapes.
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string Encode(const Form& form) {
    std::string encoded;
    for (const auto& [name, value] : form) encoded += (encoded.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return encoded;
}

}  // namespace Engine::Url
