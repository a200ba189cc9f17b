/*
 * Adds an offset kept in the current world to the system clock, which itself stays untouched.
 */
#include "Engine/Host/WallClock.h"

#include <chrono>

#include "Engine/Core/World.h"

namespace Engine::WallClock {
namespace {
struct Offset {
    std::int64_t milliseconds = 0;
};
}  // namespace

std::int64_t Milliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() +
           World::Get<Offset>().milliseconds;
}

// Shifts add up: 1000 and then -400 leave the calendar 600 ms ahead.
void Shift(std::int64_t milliseconds) { World::Get<Offset>().milliseconds += milliseconds; }

}  // namespace Engine::WallClock
