#pragma once

#include <string>

namespace App {

inline constexpr const char* kStartScene = "1.Logo";

// Opens the first scene of the current world. Throws when it is missing or broken.
void Launch(const std::string& scene);

}  // namespace App
