#pragma once

#include <functional>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title;
    // A sprite, as "atlas#name".
    std::string icon;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// Opens a window and the sound device for the current world, calls `start`, and runs the world in real time until it
// quits, the window is closed or the program is told to end. Throws when there is no display or no GL.
void RunOnDesktop(const WindowOptions& options, const std::function<void()>& start);

}  // namespace Engine
