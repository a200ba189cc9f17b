#pragma once

#include <cstdint>

// The calendar's time, for what must be compared across runs. The game itself runs on Time.
namespace Engine::WallClock {

// Since 1970 UTC.
std::int64_t Milliseconds();
inline std::int64_t WholeSeconds() { return Milliseconds() / 1000; }
// Moves this world's calendar, so that a test need not wait.
void Shift(std::int64_t milliseconds);

}  // namespace Engine::WallClock
