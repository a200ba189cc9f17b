/*
 * Records owned stickers, their placements and a few game counters as single preference keys built
 * from format strings. For ownership and placement the presence of a key is the answer, so
 * removing means deleting the key, not writing a zero. Queries go straight to the preferences, and
 * lists come from walking the catalogue and testing each id. Changes end in a flush.
 */
#include "Module/StickerBook/Scripts/StickerDataManager.h"

#include "Engine/Content/Fields.h"
#include "Engine/Storage/Preferences.h"

namespace Brelo::Module::StickerBook {

REGISTER_COMPONENT(StickerDataManager);

namespace {

using Store = StickerDataManager;
using AxisFormats = std::array<const char*, 3>;

// The entries stand in x, y, z order, because Write and Read use the same index for the format and
// for the vector's component.
constexpr AxisFormats kPosition{Store::STICKER_ATTACH_INFO_POSITION_X_FORAMT,
                                Store::STICKER_ATTACH_INFO_POSITION_Y_FORAMT,
                                Store::STICKER_ATTACH_INFO_POSITION_Z_FORAMT};
constexpr AxisFormats kScale{Store::STICKER_ATTACH_INFO_SCALE_X_FORAMT, Store::STICKER_ATTACH_INFO_SCALE_Y_FORAMT,
                             Store::STICKER_ATTACH_INFO_SCALE_Z_FORAMT};

// For map 2 and sticker 7 the first position format gives sticker_attach_info_2_7_positionX.
// Swapped ids would still make a valid key, but that of another placement.
std::string KeyOf(const char* format, auto... ids) { return fmt::format(fmt::runtime(format), ids...); }

void Write(const AxisFormats& formats, int mapId, int id, glm::vec3 value) {
    for (int axis = 0; axis < 3; ++axis) Preferences::SetFloat(KeyOf(formats[axis], mapId, id), value[axis]);
}

glm::vec3 Read(const AxisFormats& formats, int mapId, int id) {
    glm::vec3 value{};
    for (int axis = 0; axis < 3; ++axis) value[axis] = Preferences::GetFloat(KeyOf(formats[axis], mapId, id));
    return value;
}

std::string ToText(glm::vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

void Save(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
}

}  // namespace

void StickerDataManager::Describe(Fields<StickerDataManager>& fields) {
    fields.Required("stickerResourceData", &StickerDataManager::stickerResourceData);
}

bool StickerDataManager::IsInCatalogue(int id) const {
    if (stickerResourceData->Contains(id)) return true;
    Log::Warning("존재하지 않는 아이디({0})입니다.", id);
    return false;
}

// The stored value is not looked at, so writing 0 would not take the sticker away.
bool StickerDataManager::IsOwn(int id) const { return Preferences::HasKey(KeyOf(OWN_STICKER_INFOS_KEY_FORAMT, id)); }

void StickerDataManager::Acquire(int id) {
    if (IsOwn(id)) return Log::Warning("이미 획득된 스티커 입니다.");
    // Also guards the index into datas below. An id outside the catalogue is never stored here.
    if (!IsInCatalogue(id)) return;
    Save(KeyOf(OWN_STICKER_INFOS_KEY_FORAMT, id), 1);
    Log::Debug("{} 획득!!", stickerResourceData->datas[id].name);
}

void StickerDataManager::DeleteOwnItem(int id) {
    if (!IsOwn(id)) return Log::Warning("삭제할 스티커가 없습니다.");
    // An owned id that is outside the catalogue keeps its key, as this returns before the
    // deletion.
    if (!IsInCatalogue(id)) return;
    Preferences::DeleteKey(KeyOf(OWN_STICKER_INFOS_KEY_FORAMT, id));
    Preferences::Flush();
    Log::Debug("{} 삭제!!", stickerResourceData->datas[id].name);
}

std::vector<int> StickerDataManager::GetOwnStickerIdList() const {
    std::vector<int> owned;
    // Ids come out in catalogue order, and an owned key with no catalogue entry is not listed.
    for (const auto& info : stickerResourceData->datas) {
        if (IsOwn(info.id)) owned.push_back(info.id);
    }
    return owned;
}

bool StickerDataManager::IsAttaced(int id, int mapId) const {
    // The x position stands for the whole placement, since Attach writes it with the other keys
    // and Dettach deletes it with them.
    return Preferences::HasKey(KeyOf(STICKER_ATTACH_INFO_POSITION_X_FORAMT, mapId, id));
}

StickerBookEnum::StickerState StickerDataManager::GetStickerState(int id, int mapId) const {
    using enum StickerBookEnum::StickerState;
    // Ownership is asked first, because placements outlive DeleteOwnItem: a sticker that was
    // deleted while stuck on the map is Empty, not Used.
    if (!IsOwn(id)) return Empty;
    return IsAttaced(id, mapId) ? Used : Basic;
}

void StickerDataManager::Attach(int mapId, int id, glm::vec3 attachedPosition, glm::vec3 stickerScale, int layerOrder,
                                bool flip) {
    // The keys hold only map and sticker, so a second call for the same pair replaces the first
    // placement. The same sticker can have a placement on each map.
    Write(kPosition, mapId, id, attachedPosition);
    Write(kScale, mapId, id, stickerScale);
    Preferences::SetInt(KeyOf(STICKER_ATTACH_INFO_LAYER, mapId, id), layerOrder);
    Preferences::SetInt(KeyOf(STICKER_ATTACH_INFO_FLIP, mapId, id), flip ? 1 : 0);
    Preferences::Flush();
    Log::Debug("Sticker {} is stuck on map {} at {}, layer {}", id, mapId, ToText(attachedPosition), layerOrder);
}

void StickerDataManager::Dettach(int mapId, int id) {
    // Has to delete every key that Attach writes. One left behind would stay in the preferences,
    // and a leftover x position would still count as attached.
    for (const AxisFormats& formats : {kPosition, kScale}) {
        for (const char* format : formats) Preferences::DeleteKey(KeyOf(format, mapId, id));
    }
    Preferences::DeleteKey(KeyOf(STICKER_ATTACH_INFO_LAYER, mapId, id));
    Preferences::DeleteKey(KeyOf(STICKER_ATTACH_INFO_FLIP, mapId, id));
    Preferences::Flush();
}

void StickerDataManager::RemoveMapStickerInfo(int mapId) {
    // Also what another copy of the game stuck there since, in one write.
    Preferences::Atomically([&] {
        for (const auto& info : stickerResourceData->datas) Dettach(mapId, info.id);
    });
}

std::vector<MapStickerData> StickerDataManager::GetAttachedStickerByMap(int mapId) const {
    std::vector<MapStickerData> stuck;
    for (const auto& info : stickerResourceData->datas) {
        // The result follows the catalogue, not the layers, so a caller that needs the stacking
        // must use layerOrder.
        if (!IsAttaced(info.id, mapId)) continue;
        stuck.push_back({.id = info.id,
                         .position = Read(kPosition, mapId, info.id),
                         .scale = Read(kScale, mapId, info.id),
                         .layerOrder = Preferences::GetInt(KeyOf(STICKER_ATTACH_INFO_LAYER, mapId, info.id)),
                         .xFlip = Preferences::GetInt(KeyOf(STICKER_ATTACH_INFO_FLIP, mapId, info.id)) == 1});
        Log::Debug("{0} {1} {2}", info.id, ToText(stuck.back().position), ToText(stuck.back().scale));
    }
    return stuck;
}

int StickerDataManager::EndGame(int gameId) {
    const std::string key = KeyOf(GAME_ENDING_COUNT, gameId);
    // A game with no stored count starts from 0, so its first ending gives 1. The new count is
    // flushed before it is returned.
    const int count = Preferences::GetInt(key) + 1;
    Save(key, count);
    return count;
}

bool StickerDataManager::IsShownFoodTruckStickerAll() const { return Preferences::HasKey(STICKER_FOODTRUCk_SHOWN); }

void StickerDataManager::ShownFoodTruckStickerAll() { Save(STICKER_FOODTRUCk_SHOWN, 1); }

}  // namespace Brelo::Module::StickerBook
