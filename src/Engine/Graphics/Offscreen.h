#pragma once

#include <memory>

#include "Engine/Graphics/Frame.h"
#include "Engine/Graphics/Image.h"

namespace Engine {

// A GL context and a painter with no window or display. One at a time; it may outlive worlds.
class Offscreen {
public:
    // Throws when there is no GL.
    Offscreen();
    ~Offscreen();

    // Paints the frame and waits until it is finished. As on a screen, a little may be left out while it decodes.
    void Paint(const Frame& frame);
    // Makes ready at once what painting would otherwise make ready over its first frames.
    void WarmUp();
    // The current world as the screen would show it, once every page has arrived; or, as a screen shows it, with what
    // may be a frame or two late left out.
    Image Capture(bool waitForEveryPage = true);

private:
    void Paint(const Frame& frame, bool whole);

    struct Context;
    std::unique_ptr<Context> _context;
};

}  // namespace Engine
