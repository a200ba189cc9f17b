#pragma once

#include <cstddef>

namespace Engine::Tweens {

struct Capacity {
    std::size_t values = 0;
    std::size_t sequences = 0;
};

// Makes room ahead for that many playing at once. More are still possible.
void Reserve(Capacity capacity);

}  // namespace Engine::Tweens
