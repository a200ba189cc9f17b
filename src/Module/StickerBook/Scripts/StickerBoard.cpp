/*
 * Keeps three things in step for the open map: the sticker objects, the record of their
 * placements, and the stored data. Opening a map creates the objects from storage, and later
 * changes go to the record and the storage together. UpdateMapDataBy has to come first, because it
 * sets the map id under which everything else is stored.
 */
#include "Module/StickerBook/Scripts/StickerBoard.h"

#include "Engine/Content/Fields.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(StickerBoard);

void StickerBoard::Describe(Fields<StickerBoard>& fields) {
    fields.Required("stickerDataManager", &StickerBoard::stickerDataManager)
        .Required("resourceData", &StickerBoard::resourceData)
        .Required("movableArea", &StickerBoard::movableArea)
        .Required("stickerPrf", &StickerBoard::stickerPrf)
        .Required("sceneType", &StickerBoard::sceneType);
}

void StickerBoard::UpdateMapDataBy(int mapId, Sticker::Listener onPress, Sticker::Listener onRelease) {
    _curMapId = mapId;
    _curBoardData = {.id = mapId, .stickerDataDic = {}};
    // Leaves one order for each sticker plus the one above them: with 30 stickers, 10 to 40.
    const int highestOrder = kLowestOrder + static_cast<int>(resourceData->datas.size());
    for (const MapStickerData& data : stickerDataManager->GetAttachedStickerByMap(mapId)) {
        _curBoardData.stickerDataDic[data.id] = data;
        const Ref<Sticker> sticker = stickerPrf.Instantiate(Vec2(data.position), this).GetComponent<Sticker>();
        sticker->Init(resourceData->datas[data.id], sceneType, onPress, onRelease, movableArea);
        // A damaged order or scale must not hide it behind the map, shrink it away or blow it up.
        sticker->SetLayerOrder(std::clamp(data.layerOrder, kLowestOrder, highestOrder));
        sticker->Picture().SetLocalScale({data.xFlip ? -1 : 1, 1});
        // Only the sign of the stored scale is used. SetDir leaves the scale alone when the
        // direction is unchanged, so it is set explicitly afterwards.
        sticker->SetDir(data.scale.x < 0);
        sticker->SetLocalScale(sticker->RestingScale());
        sticker->Object().name = std::to_string(data.id);
        sticker->SetTouchabe(true);
        _stickedStickerList.push_back(sticker);
    }
}

// Stores the resting scale and not the current one, so that a sticker saved in the middle of a pop
// does not keep that size. The position is a parameter because GeneratelayerOrder has to pass on
// the recorded one.
void StickerBoard::Store(const Sticker& sticker, glm::vec3 position) {
    const MapStickerData data{.id = sticker.Info().id,
                              .position = position,
                              .scale = {sticker.RestingScale(), 1},
                              .layerOrder = sticker.Layer(),
                              .xFlip = sticker.Picture().flipX};
    _curBoardData.stickerDataDic[data.id] = data;
    stickerDataManager->Attach(_curMapId, data.id, data.position, data.scale, data.layerOrder, data.xFlip);
}

// The layer is stored as it stands, so the sticker's order has to be set before the call.
void StickerBoard::Attach(Sticker& sticker) {
    sticker.SetParent(this);
    sticker.SetTouchabe(true);
    Store(sticker, {sticker.Position(), sticker.Object().Z()});
    // A sticker that was already stuck and is put down again must not be listed twice, or it would
    // take two orders in the stacking.
    if (std::ranges::count(_stickedStickerList, &sticker, &Ref<Sticker>::Get) == 0)
        _stickedStickerList.push_back(sticker);
}

// Sorts a copy by layer and numbers it from the lowest order; equal layers keep their list order.
// Layers 10, 12 and 900 become 10, 11 and 12, and the result is 13. An empty board gives 10.
int StickerBoard::GeneratelayerOrder() {
    std::vector<Ref<Sticker>> stack = _stickedStickerList;
    std::ranges::stable_sort(stack, {}, [](const Ref<Sticker>& sticker) { return sticker->Layer(); });
    int order = kLowestOrder;
    for (const Ref<Sticker>& sticker : stack) {
        sticker->SetLayerOrder(order++);
        // Keeps the recorded position, since the one on the screen may differ from it. Each listed
        // sticker must have a record, or at() throws.
        Store(*sticker, _curBoardData.stickerDataDic.at(sticker->Info().id).position);
    }
    return order;
}

void StickerBoard::Dettach(Sticker& sticker) {
    stickerDataManager->Dettach(_curMapId, sticker.Info().id);
    _curBoardData.stickerDataDic.erase(sticker.Info().id);
    // Finds nothing for a sticker that was only carried. The object is destroyed last, because its
    // id is still needed above.
    std::erase_if(_stickedStickerList, [&](const Ref<Sticker>& stuck) { return stuck == &sticker; });
    sticker.Object().Destroy();
}

void StickerBoard::ResetSticker() {
    // The list is emptied before the first object is destroyed, so it never holds a destroyed
    // sticker.
    for (const Ref<Sticker>& sticker : std::exchange(_stickedStickerList, {})) sticker->Object().Destroy();
    _curBoardData.stickerDataDic.clear();
    stickerDataManager->RemoveMapStickerInfo(_curMapId);
}

void StickerBoard::SetTouchable(bool touchable) {
    for (const Ref<Sticker>& sticker : _stickedStickerList) sticker->SetTouchabe(touchable);
}

}  // namespace Brelo::Module::StickerBook
