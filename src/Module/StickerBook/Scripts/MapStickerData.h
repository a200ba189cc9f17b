#pragma once

#include <map>

#include "Engine/Core/Math.h"

// The board knows these records as StickerBoard::MapStickerData and StickerBoard::BoardData.
namespace Brelo::Module::StickerBook {

// One stuck sticker, as it is stored.
struct MapStickerData {
    int id = 0;
    glm::vec3 position{};
    glm::vec3 scale{};
    int layerOrder = 0;
    bool xFlip = false;
};

// The placements of one map, by sticker id.
struct BoardData {
    int id = 0;
    std::map<int, MapStickerData> stickerDataDic;
};

}  // namespace Brelo::Module::StickerBook
