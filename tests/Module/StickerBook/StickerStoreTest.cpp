/*
 * Checks a sticker store from two sides: what its getters return, and what has already reached the
 * preferences file that OnDisk reads independently of the store. Each test opens a store on the
 * catalogue resource. Ownership lives under own_sticker_infos_key_ plus the sticker id, while a
 * placement lives under sticker_attach_info_ plus map id and sticker id, so the two can exist
 * without each other.
 */
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"
#include "Engine/Storage/Preferences.h"
#include "Module/StickerBook/Scripts/StickerDataManager.h"
#include "Support/GameTest.h"

namespace Brelo::Module::StickerBook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StickerBookEnum::StickerState;

class StickerStoreTest : public GameTest {
protected:
    StickerDataManager& Open() {
        OpenObjects("- {name: store, StickerDataManager: {stickerResourceData: StickerBook/catalogue}}");
        return Named<StickerDataManager>("store");
    }
    // What a kill at this moment would leave.
    static PreferenceFile::Values OnDisk() { return PreferenceFile(DataFolder::Path() / "preferences.db").Read(); }
};

TEST_F(StickerStoreTest, GrantsOnlyNewStickersOfTheCatalogue) {
    StickerDataManager& store = Open();
    Log::Capture warnings(Log::Level::Warning);
    // Of the five ids only 5 and 2 are granted: the second 5 is a duplicate, and -1 and 38 are not
    // in the catalogue. The list comes back ascending, not in the order of granting.
    for (int id : {5, 2, 5, -1, 38}) store.Acquire(id);
    EXPECT_THAT(store.GetOwnStickerIdList(), ElementsAre(2, 5));
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"own_sticker_infos_key_2", "1"}, {"own_sticker_infos_key_5", "1"}}));
    EXPECT_THAT(warnings.lines, ElementsAre("이미 획득된 스티커 입니다.", "존재하지 않는 아이디(-1)입니다.",
                                            "존재하지 않는 아이디(38)입니다."));

    store.DeleteOwnItem(5);
    EXPECT_THAT(store.GetOwnStickerIdList(), ElementsAre(2));
    EXPECT_EQ(OnDisk().size(), 1u);
}

TEST_F(StickerStoreTest, APlacementBelongsToOneMapAndOutlastsTheGame) {
    Open().Attach(1, 7, {1.25f, -2, 3}, {-1, 1, 1}, 12, true);
    // One placement takes eight entries: three numbers of position, three of scale, the layer and
    // the flip.
    EXPECT_EQ(OnDisk().size(), 8u);
    EXPECT_EQ(OnDisk()["sticker_attach_info_1_7_positionX"], "1.25");

    Restart();
    StickerDataManager& store = Open();
    const MapStickerData stuck = store.GetAttachedStickerByMap(1).at(0);
    EXPECT_EQ(std::tuple(stuck.id, stuck.position, stuck.scale, stuck.layerOrder, stuck.xFlip),
              std::tuple(7, glm::vec3(1.25f, -2, 3), glm::vec3(-1, 1, 1), 12, true));
    // A stored placement does not imply ownership: sticker 7 stays Empty until Acquire. Mind the
    // argument order, which is map then sticker in Attach and Dettach, but sticker then map in
    // GetStickerState and IsAttaced.
    EXPECT_EQ(store.GetStickerState(7, 1), Empty);
    store.Acquire(7);
    EXPECT_EQ(store.GetStickerState(7, 1), Used);
    EXPECT_EQ(store.GetStickerState(7, 0), Basic);

    store.Attach(0, 7, {}, {}, 10, false);
    // Clearing map 1 must leave the placement of the same sticker on map 0, and Dettach must leave
    // its ownership entry.
    store.RemoveMapStickerInfo(1);
    EXPECT_THAT(store.GetAttachedStickerByMap(1), IsEmpty());
    EXPECT_TRUE(store.IsAttaced(7, 0));
    store.Dettach(0, 7);
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"own_sticker_infos_key_7", "1"}}));
}

TEST_F(StickerStoreTest, DamagedValuesReadAsZero) {
    Preferences::SetString("sticker_attach_info_0_3_positionX", "nan");
    Preferences::SetString("sticker_attach_info_0_3_positionY", "1e300");
    Preferences::SetString("sticker_attach_info_0_3_layer", "top");
    // A flip of 2 reads as false. The z position and the scale have no entries at all and read as
    // zero too, yet the placement is still listed.
    Preferences::SetInt("sticker_attach_info_0_3_flip", 2);
    const MapStickerData stuck = Open().GetAttachedStickerByMap(0).at(0);
    EXPECT_EQ(std::tuple(stuck.position, stuck.scale, stuck.layerOrder, stuck.xFlip),
              std::tuple(glm::vec3(0), glm::vec3(0), 0, false));
}

}  // namespace
}  // namespace Brelo::Module::StickerBook
