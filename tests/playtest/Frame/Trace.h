#pragma once

#include <filesystem>
#include <fstream>

namespace Playtest {

// Writes down what the pointer does, for tools/trials/window to do again with a real mouse. A line is "scene NAME", or
// the seconds since that scene opened, "down", "move" or "up", and the pixel from the top left.
class Trace {
public:
    explicit Trace(const std::filesystem::path& file);

    void Enter(const std::string& scene);
    // After each step.
    void Note();

private:
    std::ofstream _file;
    double _openedAt = 0;
};

}  // namespace Playtest
