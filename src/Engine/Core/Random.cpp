/*
 * Draws each number from one Mersenne Twister fetched through World::Get, so a repeatable game
 * needs the same seed and the same order of draws.
 */
#include "Engine/Core/Random.h"

#include <random>

#include "Engine/Core/World.h"

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937 bits;
};

std::mt19937& Bits() { return World::Get<Source>().bits; }

}  // namespace

void Seed(std::uint32_t seed) { Bits().seed(seed); }
// The distribution includes both ends, hence max - 1: Int(0, 3) gives 0, 1 or 2. An empty range
// draws nothing and leaves the generator as it was.
int Int(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Bits()); }
float Float(float min, float max) { return min + (max - min) * std::uniform_real_distribution<float>()(Bits()); }

}  // namespace Engine::Random
