#pragma once

#include "Module/StickerBook/Scripts/MapStickerData.h"
#include "Module/StickerBook/Scripts/StickerBookEnum.h"
#include "Module/StickerBook/Scripts/StickerResourceData.h"

namespace Brelo::Module::StickerBook {

// Which stickers the child owns and where they are stuck. It keeps nothing in memory, and every change is on the disk
// when the call returns.
class StickerDataManager : public Component {
public:
    static constexpr auto OWN_STICKER_INFOS_KEY_FORAMT = "own_sticker_infos_key_{0}";
    // {0} is the map and {1} the sticker.
    static constexpr auto STICKER_ATTACH_INFO_POSITION_X_FORAMT = "sticker_attach_info_{0}_{1}_positionX";
    static constexpr auto STICKER_ATTACH_INFO_POSITION_Y_FORAMT = "sticker_attach_info_{0}_{1}_positionY";
    static constexpr auto STICKER_ATTACH_INFO_POSITION_Z_FORAMT = "sticker_attach_info_{0}_{1}_positionZ";
    static constexpr auto STICKER_ATTACH_INFO_SCALE_X_FORAMT = "sticker_attach_info_{0}_{1}_scaleX";
    static constexpr auto STICKER_ATTACH_INFO_SCALE_Y_FORAMT = "sticker_attach_info_{0}_{1}_scaleY";
    static constexpr auto STICKER_ATTACH_INFO_SCALE_Z_FORAMT = "sticker_attach_info_{0}_{1}_scaleZ";
    static constexpr auto STICKER_ATTACH_INFO_LAYER = "sticker_attach_info_{0}_{1}_layer";
    static constexpr auto STICKER_ATTACH_INFO_FLIP = "sticker_attach_info_{0}_{1}_flip";
    static constexpr auto STICKER_FOODTRUCk_SHOWN = "sticker_foodtruck_shown";
    static constexpr auto GAME_ENDING_COUNT = "game_clear_count_{0}";

    static void Describe(Fields<StickerDataManager>& fields);

    bool IsOwn(int id) const;
    void Acquire(int id);
    // Its placements stay.
    void DeleteOwnItem(int id);
    std::vector<int> GetOwnStickerIdList() const;

    // The two questions take the sticker first, the changes take the map first.
    bool IsAttaced(int id, int mapId) const;
    StickerBookEnum::StickerState GetStickerState(int id, int mapId) const;
    void Attach(int mapId, int id, glm::vec3 attachedPosition, glm::vec3 stickerScale, int layerOrder, bool flip);
    void Dettach(int mapId, int id);
    void RemoveMapStickerInfo(int mapId);
    // A value that is missing or no finite number reads as 0. The caller keeps the rest within reach.
    std::vector<MapStickerData> GetAttachedStickerByMap(int mapId) const;

    // Counts one more ending of that game, and gives the count.
    int EndGame(int gameId);
    bool IsShownFoodTruckStickerAll() const;
    void ShownFoodTruckStickerAll();

    Asset<StickerResourceData> stickerResourceData;

private:
    // Warns of an id that is not.
    bool IsInCatalogue(int id) const;
};

}  // namespace Brelo::Module::StickerBook
