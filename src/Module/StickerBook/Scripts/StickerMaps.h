/*
 * Turns a zero-based map id into its one-based scene name and back: id 2 is StickerMap03, and an
 * unknown name gives kNoMap.
 */
#pragma once

#include <fmt/core.h>

#include <string>

namespace Brelo::Module::StickerBook {

inline constexpr int kMapCount = 4;
inline constexpr int kNoMap = -1;

inline std::string MapSceneName(int mapId) { return fmt::format("StickerMap0{0}", mapId + 1); }

inline int MapIdOf(const std::string& sceneName) {
    for (int mapId = 0; mapId < kMapCount; ++mapId) {
        if (sceneName == MapSceneName(mapId)) return mapId;
    }
    return kNoMap;
}

}  // namespace Brelo::Module::StickerBook
