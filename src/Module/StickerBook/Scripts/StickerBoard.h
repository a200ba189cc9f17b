#pragma once

#include "Engine/Content/Prefab.h"
#include "Module/StickerBook/Scripts/Sticker.h"
#include "Module/StickerBook/Scripts/StickerDataManager.h"

namespace Brelo::Module::StickerBook {

// The stickers that are stuck on the open map. Every change is stored at once.
class StickerBoard : public Component {
public:
    using MapStickerData = StickerBook::MapStickerData;
    using BoardData = StickerBook::BoardData;

    static void Describe(Fields<StickerBoard>& fields);

    void UpdateMapDataBy(int mapId, Sticker::Listener onPress, Sticker::Listener onRelease);
    void Attach(Sticker& sticker);
    // Destroys it, whether it was stuck or only carried.
    void Dettach(Sticker& sticker);
    void ResetSticker();
    // Closes the gaps in the stacking, and gives the order above it.
    int GeneratelayerOrder();
    void SetTouchable(bool touchable);

    // Where the child put each sticker. A screen too small for that shows it elsewhere, but this stays.
    const BoardData& CurBoardData() const { return _curBoardData; }
    const std::vector<Ref<Sticker>>& Stickers() const { return _stickedStickerList; }

    Ref<StickerDataManager> stickerDataManager;
    Asset<StickerResourceData> resourceData;
    Ref<BoxCollider> movableArea;
    Prefab stickerPrf;
    std::string sceneType;

private:
    static constexpr int kLowestOrder = 10;

    void Store(const Sticker& sticker, glm::vec3 position);

    std::vector<Ref<Sticker>> _stickedStickerList;
    BoardData _curBoardData;
    int _curMapId = 0;
};

}  // namespace Brelo::Module::StickerBook
