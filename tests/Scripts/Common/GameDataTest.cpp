/*
 * Checks the progress that GameData keeps in Preferences, and with it the patient's skeleton and
 * the texture resizing in CommonUtil. The stored numbers end up in preferences.db, so the tests
 * reach them from three sides: through GameData, through Preferences, and by reading or writing
 * the file directly. A restart or a newly opened scene then shows whether GameData goes on from
 * what was stored or from what it had in memory.
 */
#include "Scripts/Common/GameData.h"

#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Common/CommonUtil.h"
#include "Support/GameTest.h"

namespace Scripts::Common {
namespace {

using GameState = GameTest;

// The stickers are 16 to 37, each given once. A step adds 8, or takes off 15 where adding would
// pass 37, so 31 leads to 16; after 30 the answer is -1. The restarts follow 16, 24 and 32, so
// both kinds of step are also taken from stored numbers alone.
TEST_F(GameState, RewardsComeInTheirOrderAcrossRestartsAndThenRunOut) {
    for (const int sticker :
         {23, 31, 16, 24, 32, 17, 25, 33, 18, 26, 34, 19, 27, 35, 20, 28, 36, 21, 29, 37, 22, 30, -1, -1}) {
        EXPECT_EQ(GameData::Instance().GetStickerRewardIndex(), sticker);
        if (sticker % 8 == 0) Restart();
    }
}

// Another copy of the game, open at the same time, has given out 31 and 16 meanwhile.
TEST_F(GameState, RewardsGoOnFromWhereAnotherCopyLeftThem) {
    EXPECT_EQ(GameData::Instance().GetStickerRewardIndex(), 23);
    // Flushing first puts this copy's own 23 on disk, so that the write below is the later one.
    // From 23 the next reward would be 31; 24 can only follow from the 16 in the file.
    Preferences::Flush();
    ASSERT_TRUE(PreferenceFile(DataFolder::Path() / "preferences.db")
                    .Write({{"stickerRewardIndex", "16"}, {"addValueIndex", "2"}}));
    OpenObjects("");
    EXPECT_EQ(GameData::Instance().GetStickerRewardIndex(), 24);
}

TEST_F(GameState, StoredNumbersOutOfRangeDoNoHarm) {
    GameData& data = GameData::Instance();
    // The largest int is there for the arithmetic: adding a step to it before checking its range
    // would overflow. A damaged receptionist falls back to the first one, and a damaged step still
    // leads from 23 to 31.
    for (const int damaged : {-50, 99, std::numeric_limits<int>::max()}) {
        Preferences::SetInt("receptionChar", damaged);
        EXPECT_EQ(data.GetCurrCharName(), "bell");
        Preferences::SetInt("stickerRewardIndex", 23);
        Preferences::SetInt("addValueIndex", damaged);
        EXPECT_EQ(data.GetStickerRewardIndex(), 31);
        Preferences::SetInt("stickerRewardIndex", damaged);
        Preferences::SetInt("notAniamlIndexAddValue", damaged);
        EXPECT_EQ(data.GetStickerRewardIndex(), -1);
    }
}

TEST_F(GameState, ReceptionistsTakeTurnsAndFirstTimesComeOnce) {
    // The first change on empty preferences gives bell, not the one after it, and the ninth change
    // wraps round to bell again.
    for (const std::string name : {"bell", "bob", "donna", "jack", "jackson", "martha", "rou", "tom", "bell"}) {
        GameData::Instance().AutoChangeChar();
        EXPECT_EQ(GameData::Instance().GetCurrCharName(), name);
        EXPECT_THAT(GameData::Instance().GetCharDataAsset()->Path(), testing::EndsWith("/" + name + "_SkeletonData"));
    }
    // Restarting at the end of each pass means that the second pass can learn only from storage
    // that the first time is over.
    for (const bool first : {true, false}) {
        EXPECT_EQ(GameData::Instance().CheckFirstLogin(), first);
        EXPECT_EQ(GameData::Instance().CanTutoRunGame(), first);
        Restart();
    }
}

// A kill straight after a first time must not bring that first time back.
TEST_F(GameState, AFirstTimeIsOnDiskAsSoonAsItIsTaken) {
    GameData& data = GameData::Instance();
    const std::vector<std::pair<std::function<bool()>, std::string>> firsts{
        {[&] { return data.CheckFirstLogin(); }, GameData::enterLobbyCount},
        {[&] { return data.CanTutoRunGame(); }, GameData::RUNGAME},
        {[&] { return data.CanTutoEarBacteria(); }, GameData::EARBACTERIA},
        {[&] { return data.CanTutoPlay("ear"); }, "canTuto_ear"},
    };
    // A separate PreferenceFile reads the disk with no flush and no frame in between, so the call
    // that takes a first time has to write it out itself.
    for (const auto& [first, key] : firsts) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(first());
        EXPECT_TRUE(PreferenceFile(DataFolder::Path() / "preferences.db").Read().contains(key));
        EXPECT_FALSE(first());
    }
}

TEST_F(GameState, ASkeletonIsDressedAsThePatientInAPoseThatItHas) {
    OpenObjects("- {name: patient, SkeletonAnimation: }");
    SkeletonAnimation& patient = Named<SkeletonAnimation>("patient");
    GameData& data = GameData::Instance();
    data.SetCurrentMapData({EActivityKind::Skin, EAnimalKind::Shorthair, EColor::Mix});
    BoneFollowers bones;
    data.InitializeCureAnimalSkeletonAnimation(patient, bones);
    EXPECT_EQ(patient.skin, "shorthair_mix");
    EXPECT_TRUE(GameData::FindCureAnimalBone(bones, "head"));
    EXPECT_THROW(data.GetSurgeryAnimalDataAsset(), std::out_of_range);
}

TEST_F(GameState, ShrinkingAveragesTheBoxRoundEachCorner) {
    Image image(4, 4);
    for (int i = 0; i < 16; ++i) image.pixels[i].r = 10 * i + 4;
    // Halving puts corner (1, 1) of the result at (2, 2) of the source, and the box round it holds
    // pixels 5, 6, 9 and 10: (54 + 64 + 94 + 104) / 4 = 79. Round corner (0, 0) only pixel 0 lies
    // inside the image, which gives 4.
    const Asset<Texture> small = CommonUtil::ResizeTexture(Texture(image), {2, 2});
    EXPECT_EQ(small->Pixels().At(0, 0).r, 4);
    EXPECT_EQ(small->Pixels().At(1, 1).r, 79);

    // The alpha alone, as a brush is shaped, comes out the same, shrunk or grown.
    const Image brush = Sprite::Load("Common/brushes#fluffy")->ReadPixels();
    for (const int side : {31, 139, 401}) {
        const Image resized = CommonUtil::ResizeTexture(Texture(brush), Vec2(side))->Pixels();
        EXPECT_TRUE(std::ranges::equal(CommonUtil::ResizeAlpha(brush, side, side), resized.pixels, {}, {}, &Pixel::a))
            << side;
    }
}

}  // namespace
}  // namespace Scripts::Common
