#pragma once

#include <string>

namespace Engine::Version {

// "1.2.3", from the project's CMakeLists.txt.
std::string Text();
// 10203 for 1.2.3.
int Code();
// As it was compiled, unless this world has been told to behave like the other kind of build.
bool IsDebugBuild();
void SetDebugBuild(bool debug);

}  // namespace Engine::Version
