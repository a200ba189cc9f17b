#pragma once

#include <memory>

namespace Engine {

class Batcher;

struct FrameFigures {
    int drawCalls = 0;
    // Pixels drawn per screen pixel.
    float overdraw = 0;
};

// One picture of the world as batches of triangles. Building it needs no GL. Keep one and build it again and again.
class Frame {
public:
    Frame();
    ~Frame();

    // From the current world's cameras and renderers, at the screen's size. Paint it before the world steps again.
    FrameFigures Build();
    const Batcher& Batches() const { return *_batcher; }

private:
    std::unique_ptr<Batcher> _batcher;
};

}  // namespace Engine
