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
    void Paint(const Frame& frame);

private:
    class Device;
    std::unique_ptr<Device> _device;
};

}  // namespace Engine
