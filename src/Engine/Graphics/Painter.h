#pragma once

#include "Engine/Graphics/Frame.h"

namespace Engine {

// Submits frames to OpenGL ES 3 and owns everything that lives there. Its context must be current for as long as it
// lives; it needs no depth, stencil or multisampling. It may outlive worlds.
class Painter {
public:
    // Throws when the context cannot compile the shaders.
    Painter();
    ~Painter();

    // Into the bound framebuffer, which has the screen's size.
    // After the first picture, each also makes ready a little of what the driver would otherwise build the first
    // time it is used, which takes several frames' time.
    // Unless `whole`, what the frame shows only a little of may be left out while its page decodes.
    void Paint(const Frame& frame, bool whole = false);
    // Makes all of that ready now, into the bound framebuffer.
    void WarmUp();

private:
    class Device;
    static constexpr size_t kKindsAFrame = 1;
    std::unique_ptr<Device> _device;
    bool _hasPainted = false;
};

}  // namespace Engine
