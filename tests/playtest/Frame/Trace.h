#pragma once

#include <filesystem>
#include <fstream>

#include "Frame/Hand.h"

namespace Playtest {

// Writes down what the pointer does, for tools/trials/window to do again with a real mouse. A line is "scene NAME", or
// the seconds since that scene opened, "down", "move" or "up", and the pixel from the top left. Before each gesture an
// "aim" line names its step, what it takes hold of and what it goes to first, each by the path and the middle of the
// box that the game's debug line of what is in view gives ("?" for a place with no such name, nothing when it works
// where it pressed). While it lasts each point says "there" once the tool has been brought to that goal, and what it
// is going to or working at then, by name and place. A gesture that ended early says, in a "rest" line before it lets
// go, the points it was still to go through.
class Trace {
public:
    explicit Trace(const std::filesystem::path& file);

    void Enter(const std::string& scene);
    void Aim(const Gesture& gesture);
    // As the gesture ends: where the finger was still to go when the game or the player ended it early.
    void WayLeft(const std::vector<Vec2>& points);
    // After each step, with the gesture under way if any.
    void Note(const Hand* hand);

private:
    std::ofstream _file;
    double _openedAt = 0;
};

}  // namespace Playtest
