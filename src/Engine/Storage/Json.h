#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// Slow to compile: include this from .cpp files only.
namespace Engine {

// Members keep the order in which they were added.
using Json = nlohmann::ordered_json;

// Nothing for text that is not JSON, or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);
// On one line. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

}  // namespace Engine
