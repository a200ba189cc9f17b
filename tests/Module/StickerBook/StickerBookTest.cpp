/*
 * Plays the sticker book as a child would, by pressing, dragging and tapping in an open scene, and
 * checks the slots, the board and the stored data. Peel holds a slot until its sticker comes off,
 * Drop carries it to a place, and Move does the same with one already stuck. Stack gives the whole
 * board as sorted tuples. What has to outlast the program is read by OnDisk from the preference
 * file, and Restart followed by Open shows whether the book rebuilds itself from there.
 */
#include "Engine/Host/Version.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"
#include "Engine/Storage/Preferences.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"
#include "Module/Popup/Scripts/PopupManager.h"
#include "Module/StickerBook/Scripts/StickerBookManager.h"
#include "Scripts/Common/GameData.h"
#include "Support/GameTest.h"

namespace Brelo::Module::StickerBook {
namespace {

using Popup::PopupManager;
using ::Scripts::Common::GameData;
using Sound::IsSoundPlaying;
using testing::ElementsAre;
using testing::IsEmpty;
using enum StickerBookEnum::StickerState;

// World height of the strip of slots; a sticker let go here goes back to its slot.
constexpr float kStripY = -2.9f;

class StickerBookTest : public GameTest {
protected:
    void Open(const std::string& scene = "StickerMap01") {
        OpenScene(scene);
        StepSeconds(1.2);  // The white cover blocks touches.
    }
    void Earn(std::initializer_list<int> ids) {
        // Writes ownership straight into the preferences; the tests do so before Open, so that the
        // book finds it on loading.
        for (const int id : ids) Preferences::SetInt(fmt::format("own_sticker_infos_key_{}", id), 1);
    }

    static StickerBookManager& Book() { return Named<StickerBookManager>("book"); }
    static float StripX() { return Book().contents->Position().x; }
    static StickerSlot& Slot(int id) {
        return *ObjectRef(Named("slots").Find(std::to_string(id)))->GetComponent<StickerSlot>();
    }
    static Sticker& Stuck(int id) {
        return *ObjectRef(Named("board").Find(std::to_string(id)))->GetComponent<Sticker>();
    }
    // The stuck stickers as (id, order, scale x), by id.
    static std::vector<std::tuple<int, int, float>> Stack() {
        std::vector<std::tuple<int, int, float>> stack;
        for (const Ref<Sticker>& s : Book().board->Stickers())
            stack.emplace_back(s->Info().id, s->Layer(), s->LocalScale().x);
        std::ranges::sort(stack);
        return stack;
    }
    // Reads the file afresh instead of asking Preferences, so a value held only in memory does not
    // show up.
    static PreferenceFile::Values OnDisk() { return PreferenceFile(DataFolder::Path() / "preferences.db").Read(); }

    void Peel(int id) {
        Press(Slot(id).Position());
        // The hold is what takes the sticker off; a press that slides away early does not.
        StepSeconds(0.15);
    }
    void Drop(Vec2 place, double thenWait = 0.6) {
        DragTo(place);
        Step();
        Release();
        StepSeconds(thenWait);
    }
    void Place(int id, Vec2 place) {
        Peel(id);
        Drop(place);
    }
    void Move(int id, Vec2 place) {
        Press(Stuck(id).Position());
        Drop(place);
    }
    void TapAndWait(ObjectRef button, double seconds = 0.7) {
        Tap(button->Position());
        StepSeconds(seconds);
    }
};

class ByMouseAndFinger : public StickerBookTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(StickerBook, ByMouseAndFinger, testing::Bool());

TEST_P(ByMouseAndFinger, WhatTheChildMakesIsThereAfterARestart) {
    useFinger = GetParam();
    Earn({0, 1, 2, 37});
    Open();
    Place(0, {-3, 1});
    Place(1, {-1, 1});
    Place(2, {4, 0.5f});
    Place(37, {-4, -1});
    // Layers count up from 10 in the order of placing. Scale x tells which way a sticker was
    // carried: 2 went right from its slot and has -1, the others went left and have 1.
    EXPECT_THAT(Stack(),
                ElementsAre(std::tuple(0, 10, 1), std::tuple(1, 11, 1), std::tuple(2, 12, -1), std::tuple(37, 13, 1)));
    EXPECT_EQ(Slot(1).state, Used);

    Move(37, {2, kStripY});
    EXPECT_EQ(Slot(37).state, Basic);
    // The strip slides until the returned sticker's slot is in the middle.
    EXPECT_NEAR(Slot(37).Position().x, 0, 1e-3);
    Move(0, {-0.8f, 1.1f});
    TapAndWait(Stuck(2));
    const auto made = Stack();
    // A touched sticker rises above the rest: 1 is now lowest on 10, 0 has 11 and 2, tapped last,
    // has 13. Being carried right turned 0 to -1, while the tap left 2 facing as it was.
    EXPECT_THAT(made, ElementsAre(std::tuple(0, 11, -1), std::tuple(1, 10, 1), std::tuple(2, 13, -1)));
    const Vec2 place = Stuck(2).Position();
    const PreferenceFile::Values afterAKill = OnDisk();

    Restart();
    // Equal contents mean that the placements were on disk before the restart, so an app that is
    // killed keeps them.
    EXPECT_EQ(OnDisk(), afterAKill);
    Open();
    EXPECT_EQ(Stack(), made);
    EXPECT_THAT(Stuck(0).Position(), IsNear(-0.8f, 1.1f));
    EXPECT_EQ(Stuck(2).Position(), place);
    EXPECT_EQ(Slot(37).state, Basic);

    // Where two overlap, the upper one is taken, and it knows which way it faces.
    Press({-0.9f, 1});
    // The press lies between 0 at (-0.8, 1.1) and 1 at (-1, 1). Sticker 0 is on layer 11 and 1 on
    // layer 10, so 0 goes, and being carried left turns it back to 1.
    Drop({-4, 1});
    EXPECT_THAT(Stack(), ElementsAre(std::tuple(0, 13, 1), std::tuple(1, 10, 1), std::tuple(2, 11, -1)));
}

TEST_F(StickerBookTest, EachMapKeepsItsOwnStickersAndResetsAlone) {
    Earn({0});
    Open();
    Place(0, {-2, 1});
    const std::string meadowPicture = Stuck(0).Picture().sprite->name;

    TapAndWait(Named("MapButton"));
    TapAndWait(Named("map_1"), 1.5);
    // Choosing the map that is already open changes nothing, and the popup stays.
    EXPECT_EQ(PopupManager::Instance().ActiveCount(), 1);
    TapAndWait(Named("map_3"), 2.5);
    ASSERT_EQ(Scenes::ActiveName(), "StickerMap03");
    EXPECT_EQ(GameData::Instance().lastEnterStickerBook, "StickerMap03");
    EXPECT_TRUE(IsSoundPlaying("bgm_sticker_03"));
    EXPECT_FALSE(IsSoundPlaying("bgm_sticker_01"));
    Place(0, {-1, 1});
    EXPECT_NE(Stuck(0).Picture().sprite->name, meadowPicture);

    TapAndWait(Named("ResetButton"));
    // Leaves by the exit button instead of confirming, so sticker 0 must still be there to move.
    TapAndWait(PopupManager::Instance().Newest()->exitButton);
    Move(0, {3, 1});
    EXPECT_THAT(Stuck(0).Position(), IsNear(3, 1));

    TapAndWait(Named("ResetButton"));
    TapAndWait(Named("confirm"));
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(Slot(0).state, Basic);
    EXPECT_TRUE(Book().panel->TakesTouches());

    Restart();
    Open("StickerMap03");
    EXPECT_THAT(Stack(), IsEmpty());
    // Back on the first map, whose sticker the reset of the third must not have touched.
    Open();
    EXPECT_THAT(Stack(), ElementsAre(std::tuple(0, 10, 1)));
}

TEST_F(StickerBookTest, OnlyAHoldOnAFreeStickerTakesIt) {
    Earn({0, 1});
    Open();
    Place(0, {-2, 1});
    // Sticker 0 is already in use and 2 was never earned, so neither of these adds anything.
    Place(0, {2, 1});
    Place(2, {2.8f, 1});
    EXPECT_EQ(Stack().size(), 1u);

    Press(Slot(1).Position());
    // Slides by 0.3 before the hold is complete; the wait that follows must not turn this drag
    // into a hold.
    DragTo(Slot(1).Position() + Vec2(0.3f, 0), 3);
    StepSeconds(0.3);
    Drop({2, 1});
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(Slot(1).state, Basic);
}

TEST_F(StickerBookTest, TheStripSlidesOnAndLoopsBothWays) {
    Open();
    EXPECT_NEAR(Slot(0).Position().x, 0, 1e-3);
    Press({-3, kStripY});
    DragTo({-1, kStripY}, 10);
    const float letGoAt = StripX();
    Release();
    StepSeconds(1);
    EXPECT_NEAR(StripX() - letGoAt, 2, 0.25);

    for (const float side : {-1, 1}) {
        for (int fling = 0; fling < 4; ++fling) {
            Drag({-4 * side, kStripY}, {4 * side, kStripY});
            StepSeconds(1);
            const auto& slots = Book().contents->GetSlotList();
            // The screen reaches 6.4 units to each side, so slots beyond 11 leave no gap at its
            // edges after a fling.
            EXPECT_LT(slots.front()->Position().x, -11);
            EXPECT_GT(slots.back()->Position().x, 11);
            for (const Ref<StickerSlot>& slot : slots) {
                // Slots stand 1.4 apart and the 38 ids repeat along the strip. In C++ % keeps the
                // sign of a negative cell, hence the added 38: cell -1 gives -1 + 38 = 37, the
                // last sticker.
                const int cell = std::lround((slot->Position().x - StripX()) / 1.4f);
                ASSERT_EQ(slot->Id(), (cell % 38 + 38) % 38);
            }
        }
    }
}

TEST_F(StickerBookTest, APopIsNeverStored) {
    Earn({0, 1});
    Open();
    Peel(0);
    // Waits just 0.05 s, so the landing pop still stretches the sticker while the layers are
    // stored; the file must get the resting scale all the same.
    Drop({2, 1}, 0.05);
    ASSERT_GT(Stuck(0).LocalScale().y, 1.05f);
    Book().board->GeneratelayerOrder();
    EXPECT_EQ(OnDisk()["sticker_attach_info_0_0_scaleX"], "-1");
    EXPECT_EQ(OnDisk()["sticker_attach_info_0_0_scaleY"], "1");
}

TEST_F(StickerBookTest, AStickerCannotBeLeftUnderAButtonOrOffTheScreen) {
    Earn({0});
    Open();
    Place(0, {1, 1});
    ASSERT_EQ(Stuck(0).LocalScale().x, -1);
    Press(Stuck(0).Position() - Vec2(0.3f, 0));
    Drop({6.39f, -0.5f});
    // 6.4 is half the width of the screen; the whole collider has to stay inside, not only the
    // centre.
    EXPECT_LT(Stuck(0).Collider().Bounds().max.x, 6.4f);

    Press(Stuck(0).Position());
    DragTo(Named("BackButton").Position());
    const Vec2 dropped = Stuck(0).Position();
    Release();
    StepSeconds(0.6);
    // A sticker let go over a button moves a seventh of the way to the centre and down by 1/14 of
    // its distance from there. One dropped at (-3, 4), 5 units out, would come to rest at about
    // (-2.57, 3.07).
    EXPECT_THAT(Stuck(0).Position(), IsNear(dropped.x * 6 / 7, dropped.y * 6 / 7 - length(dropped) / 14));
    EXPECT_EQ(Scenes::ActiveName(), "StickerMap01");
}

TEST_F(StickerBookTest, DamagedPlacementsLeaveEveryStickerInReach) {
    Version::SetDebugBuild(false);  // The testers' panel would lie over the top of the map.
    // Each row gives x, y, scale x and layer as stored text. The rows include positions far off
    // the map, text that is no number, scales of zero or nearly so, and layers outside the allowed
    // range.
    const std::vector<std::array<const char*, 4>> damaged{
        {"1e30", "1e30", "1e30", "2000000000"}, {"-99", "-99", "0", "-7"}, {"nan", "cat", "inf", ""},
        {"-5.6", "2.8", "-0.001", "1.5"},       {"3", "-3", "1", "900"},   {"-2.5", "4.5", "1", "10"}};
    for (int id = 0; const auto& values : damaged) {
        for (int i = 0; const char* key : {"positionX", "positionY", "scaleX", "layer"}) {
            Preferences::SetString(fmt::format("sticker_attach_info_0_{}_{}", id, key), values[i++]);
        }
        ++id;
    }
    Open();
    for (int id = 0; id < std::ssize(damaged); ++id) {
        SCOPED_TRACE(id);
        // Whatever scale was stored, a sticker comes back at full size, facing one way or the
        // other.
        EXPECT_EQ(glm::abs(Stuck(id).LocalScale()), Vec2(1));
        EXPECT_THAT(Stuck(id).Layer(), testing::AllOf(testing::Ge(10), testing::Lt(100)));
        EXPECT_TRUE(Rect::Around({}, {12.8f, 7.2f}).Contains(Stuck(id).Position()));
    }
    // The last one only lies above this screen, and keeps its place for a taller one while others are stuck.
    for (int id = 0; id < std::ssize(damaged); ++id) {
        SCOPED_TRACE(id);
        // Checked before each press, so the stored height has to survive the handling of the five
        // others; sticker 5 itself is touched only in the last round.
        EXPECT_EQ(OnDisk()["sticker_attach_info_0_5_positionY"], "4.5");
        Press(Stuck(id).Position());
        EXPECT_EQ(Stuck(id).Layer(), Sticker::MAX_LAYER_ORDER);
        Release();
        StepSeconds(0.6);
    }
    EXPECT_EQ(Stack().size(), damaged.size());
}

TEST_F(StickerBookTest, APopupOpenedByAnotherFingerPutsTheCarriedStickerDown) {
    Earn({0});
    Open();
    Peel(0);
    DragTo({-2, 1});
    // Two popups are asked for while a sticker is in hand, yet only one may be open afterwards,
    // and the late release must not disturb the sticker.
    Book().OnClickRefresh();
    Book().ShowMapSelectPopup();
    Release();
    StepSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance().ActiveCount(), 1);
    EXPECT_THAT(Stack(), ElementsAre(std::tuple(0, 10, 1)));
}

TEST_F(StickerBookTest, AFullBookCelebratesOnceAndPutsOffTheDemonstration) {
    Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
    for (int id = 0; id < 38; ++id) Earn({id});
    GameData::Instance().isHomeToStickerBook = true;
    Open();
    const Ref<ParticleSystem> shower = Named("celebration").GetComponentInChildren<ParticleSystem>();
    EXPECT_TRUE(IsSoundPlaying("narr_pomu_collect"));
    // The strip has not moved: while the book celebrates, the demonstration waits for another
    // opening.
    EXPECT_EQ(StripX(), 0);
    StepSeconds(3);
    EXPECT_TRUE(shower->IsEmitting());
    StepSeconds(7);
    // The shower may be gone by now, so the Ref is tested before it is used; gone or stopped will
    // both do.
    EXPECT_FALSE(shower && shower->IsPlaying());

    Open("StickerMap02");
    EXPECT_FALSE(Named("celebration").IsActive());
    EXPECT_TRUE(IsSoundPlaying("narr_pomu_sticker"));
    // The demonstration has moved the strip, and touches do nothing meanwhile, so the Place below
    // sticks nothing.
    EXPECT_NEAR(StripX(), -1.5, 0.15);
    Place(0, {0, 1});
    EXPECT_THAT(Stack(), IsEmpty());
    StepSeconds(2);
    EXPECT_EQ(StripX(), 0);
    Open();
    // The demonstration has been given, so this opening accepts touches as soon as the cover is
    // off.
    EXPECT_TRUE(Book().panel->TakesTouches());
}

TEST_F(StickerBookTest, TheTestersPanelIsForDebugBuildsAndDeletesNothingByMistake) {
    Version::SetDebugBuild(false);
    Open();
    EXPECT_FALSE(Named("testers").IsActive());

    Version::SetDebugBuild(true);
    Open();
    const auto submit = [this](const char* text, const char* button) {
        Book().stickerIdInput->SetText(text);
        TapAndWait(Named(button), 0.1);
        return Book().stickerDataManager->GetOwnStickerIdList();
    };
    EXPECT_THAT(submit("7", "Grant"), ElementsAre(7));
    EXPECT_THAT(submit("cat", "Grant"), ElementsAre(0, 7));
    // Grant took "cat" for 0, but Delete must ignore text that is not wholly a number in range, or
    // "cat" would remove sticker 0 and "7x" sticker 7.
    for (const char* text : {"", "cat", "7x", "99999999999"}) EXPECT_THAT(submit(text, "Delete"), ElementsAre(0, 7));
    EXPECT_THAT(submit("7", "Delete"), ElementsAre(0));
    EXPECT_EQ(submit("", "Grant all").size(), 38u);
    submit("", "Wipe data");
    EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(StickerBookTest, TheCatalogueNamesThePicturesInTheOrderOfTheSheets) {
    Open();
    const auto pictures = [] {
        std::vector<std::string> names;
        for (const auto& info : Book().stickerResourceData->datas) {
            for (const auto& sprite : {info.basic, info.used, info.empty, info.bigs.at(0), info.reward}) {
                names.push_back(sprite ? sprite->name : "");
            }
        }
        return names;
    };
    // The names as stored, taken before the three loaders fill the catalogue again from the
    // sheets; a loader that mixed up the order would change the list.
    const std::vector<std::string> written = pictures();
    Book().LoadAutoResourceData();
    Book().LoadAutoResourceBigData();
    Book().LoadAutoResourceGetData();
    EXPECT_EQ(pictures(), written);
}

}  // namespace
}  // namespace Brelo::Module::StickerBook
