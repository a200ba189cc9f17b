#pragma once

#include <cstdint>

// The game's one source of chance: the same seed and input give the same game.
namespace Engine::Random {

void Seed(std::uint32_t seed);
// From min up to but not including max; min when that leaves nothing.
int Int(int min, int max);
float Float(float min = 0, float max = 1);

template <class List>
auto& Pick(List& list) {
    return list.at(Int(0, static_cast<int>(list.size())));
}

}  // namespace Engine::Random
