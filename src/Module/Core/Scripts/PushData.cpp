/*
 * Writes a notification as JSON text, after turning its two float fields into doubles with short
 * decimals.
 */
#include "Module/Core/Scripts/PushData.h"

#include "Engine/Storage/Json.h"

namespace Brelo::Module::Core {
namespace {

// The number that the float was written as: 0.1, not 0.10000000149011612.
double Shortest(float value) { return std::stod(fmt::format("{}", value)); }

}  // namespace

std::string PushData::SaveToJson() const {
    // Fields left at their defaults are passed on as well, so the set of keys does not depend on
    // the values.
    return Engine::ToText({{"key", key},
                           {"title", title},
                           {"contents", contents},
                           {"duration", Shortest(duration)},
                           {"renewTime", Shortest(renewTime)},
                           {"isTest", isTest}});
}

}  // namespace Brelo::Module::Core
