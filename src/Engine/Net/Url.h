#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

using Form = std::vector<std::pair<std::string, std::string>>;

namespace Url {

// Begins with http:// or https://, has something after that, and holds no control character.
bool IsWeb(std::string_view url);
// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
// "name=value&name=value", escaped, for a query or the body of a form.
std::string Encode(const Form& form);

}  // namespace Url
}  // namespace Engine
