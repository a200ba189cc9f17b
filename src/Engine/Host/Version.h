#pragma once

#include <string>

namespace Engine::Version {

// "1.2.3", from the project's CMakeLists.txt.
std::string Text();
// 10203 for 1.2.3.
int Code();

}  // namespace Engine::Version
