#pragma once

#include <string_view>

namespace Engine::Memory {

// Lets the kernel take back the pages of program code that this process holds resident, of the program and of every
// library: they are read again from the file, which the system keeps cached, as soon as they run. Software GL's
// shader compiler is some 50 MiB of code that runs only while it builds code for a kind of drawing, which the game
// does while its logo shows, so after that it costs memory for nothing. Only mappings that are read-only code and that
// nothing has written to are touched. Gives how many bytes were resident in them.
size_t GiveBackCode();
// The same on a thread of its own, unless it was done within the last few seconds: the driver builds code whenever it
// meets a new kind of drawing, and what that ran goes again soon after, while what the frames run comes back at once.
void GiveBackCodeSoon();

// One line of /proc/self/maps: whether it maps code of a file that may be read again. Exposed for testing.
bool IsCodeOfAFile(std::string_view mapsLine);

}  // namespace Engine::Memory
