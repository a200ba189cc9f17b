/*
 * Builds the version from compile-time macros and keeps the debug flag in the current world.
 */
#include "Engine/Host/Version.h"

#include <fmt/core.h>

#include "Engine/Core/World.h"

namespace Engine::Version {
namespace {

struct Build {
#ifdef NDEBUG
    bool debug = false;
#else
    bool debug = true;
#endif
};

}  // namespace

std::string Text() { return fmt::format("{}.{}.{}", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH); }
// Codes sort as versions do while minor and patch stay below 100.
int Code() { return (VERSION_MAJOR * 100 + VERSION_MINOR) * 100 + VERSION_PATCH; }
bool IsDebugBuild() { return World::Get<Build>().debug; }
void SetDebugBuild(bool debug) { World::Get<Build>().debug = debug; }

}  // namespace Engine::Version
