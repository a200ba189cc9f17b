#pragma once

#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

namespace CalculateUtil {

// The direction from one point to the other, from -180 to 180.
inline float GetAngleTwoPointDegree(Vec2 pos1, Vec2 pos2) {
    return Degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x));
}

// Replaces the list with 0 to num - 1 in random order.
void MakeRandomIntList(std::vector<int>& randList, int num);

template <class T>
void ShuffleList(std::vector<T>& randList) {
    std::multimap<int, T> byChance;
    for (T& element : randList) byChance.emplace(Random::Int(0, std::numeric_limits<int>::max()), std::move(element));
    randList.clear();
    for (auto& [chance, element] : byChance) randList.push_back(std::move(element));
}

}  // namespace CalculateUtil

}  // namespace Scripts::Common
