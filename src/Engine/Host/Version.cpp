#include "Engine/Host/Version.h"

#include <fmt/core.h>

namespace Engine::Version {

std::string Text() { return fmt::format("{}.{}.{}", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH); }
int Code() { return (VERSION_MAJOR * 100 + VERSION_MINOR) * 100 + VERSION_PATCH; }

}  // namespace Engine::Version
