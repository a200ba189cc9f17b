#include "Engine/Storage/Json.h"

namespace Engine {

std::optional<Json> ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so depth from outside could overflow the stack.
    constexpr int kMaxDepth = 64;
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw std::length_error("nested too deep");
            return true;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Engine
