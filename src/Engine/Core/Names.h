#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// ASCII letters only.
inline std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

namespace Detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 40;

// The compiler spells out a template argument as "Space::Kind::Name]", or as "(Space::Kind)7]" when it has no name.
template <auto value>
constexpr auto EnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find_last_of(":)");
    return signature[start] == ':' ? signature.substr(start + 1, signature.size() - start - 2) : std::string_view();
}

template <class Enum>
inline constexpr auto kEnumeratorNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{EnumeratorName<static_cast<Enum>(i + kFirstEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace Detail

// The name of a value from -1 to 38 of a scoped enumeration, or nothing.
template <class Enum>
std::string EnumName(Enum value) {
    const int index = static_cast<int>(value) - Detail::kFirstEnumerator;
    return index >= 0 && index < Detail::kEnumeratorCount ? std::string(Detail::kEnumeratorNames<Enum>[index]) : "";
}

template <class Enum>
std::string LowerName(Enum value) {
    return ToLower(EnumName(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (int i = 0; i < Detail::kEnumeratorCount && !name.empty(); ++i) {
        if (Detail::kEnumeratorNames<Enum>[i] == name) return static_cast<Enum>(i + Detail::kFirstEnumerator);
    }
    return std::nullopt;
}

}  // namespace Engine
