/*
 * Drives the patient board by taps, drags and waiting, and reads back its twelve slots, the owned
 * stickers and the next scene. Most tests enter through ComeBack or OpenKnownBoard, which put a
 * known arrangement and a last patient into GameData before the scene opens. Grid then turns the
 * three column scrollers back into one list, row by row, for comparison with catalogue places.
 * Preferences outlive Restart, so a test that repeats visits has to clear them itself when it
 * needs fresh rewards.
 */
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/05_ContentsSelect/IconController.h"
#include "Scripts/Common/GameData.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {
namespace {

using testing::ElementsAre;
using Patients = std::vector<SIcon>;

// The patients at these places of the catalogue.
Patients Numbers(std::initializer_list<int> places) {
    Patients patients;
    // The order given is kept, since the result is compared with a grid slot by slot; a place
    // outside the catalogue throws.
    for (int place : places) patients.push_back(Catalogue().at(place));
    return patients;
}

// Initialised at namespace scope, so Catalogue() has to work without a running game.
const Patients kFirstTwelve = Numbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
// Columns stand at x -2.35, 0 and 2.35, rows at y 3.4, 1.3, -0.8 and -2.9. The first point is
// therefore slot 3, the second slot 8, and the gap lies halfway between rows 1 and 2 of the middle
// column, as (1.3 - 0.8) / 2 = 0.25.
constexpr Vec2 kUpperLeft{-2.35f, 1.3f}, kLowerRight{2.35f, -0.8f}, kGapInTheMiddle{0, 0.25f};

class BoardTest : public GameTest {
protected:
    static GameData& Game() { return GameData::Instance(); }
    static IconController& Board() { return Named<IconController>("board"); }
    static std::vector<int> Owned() { return Board().stickerDataManager->GetOwnStickerIdList(); }

    // Everything the board reads on entry has to be set before OpenScene. Only one step follows,
    // so a caller can still see the board before its farewell to the patient has played.
    void ComeBack(SIcon patient, bool cured) {
        Game().currentIconDataList = kFirstTwelve;
        Game().SetCurrentMapData(patient);
        Game().SetCurrentMapKind(EMapKind::Reception);
        Game().isClear = cured;
        OpenScene(GameData::ContentsSelect);
        Step();
    }
    // The sticker that the board gives for curing this patient, or -1.
    static int Cure(EAnimalKind animal, EColor color) {
        // The activity is fixed, so the answers compared in a test differ only by animal, colour
        // and what was given before. The picture is traced back to its sticker id through the
        // resource data, which must contain it.
        Game().SetCurrentMapData({EActivityKind::Hotel, animal, color});
        const Asset<Sprite> picture = Board().GetRewardSticker();
        const auto& stickers = Board().stickerDataManager->stickerResourceData->datas;
        return picture ? std::ranges::find_if(stickers, [&](const auto& info) { return info.reward == picture; })->id
                       : -1;
    }
    // With the first twelve, and nobody to see off.
    void OpenKnownBoard() { ComeBack(Catalogue().back(), false); }
    // Measures on the unscaled clock how long the object that blocks touches stays active.
    double SecondsUntilOpen() {
        const double start = Time::UnscaledNow();
        EXPECT_TRUE(StepUntil([] { return !Named("blockTouch").IsActive(); }));
        return Time::UnscaledNow() - start;
    }

    // Also checks that each icon stands in its slot at full size, and that there are no others.
    static Patients Grid() {
        Patients grid(12);
        const auto icons = Board().Object().GetComponentsInChildren<StageIcon>();
        EXPECT_EQ(icons.size(), grid.size());
        // A slot is row * 3 + column, so slot 7 is column 1, row 2, and its icon must stand at (0,
        // -0.8).
        for (int slot = 0; slot < 12; ++slot) {
            grid[slot] = Board().rowScrollerList[slot % 3]->GetStageIcon(slot / 3);
            const auto icon =
                *std::ranges::find_if(icons, [&](const auto& one) { return one->iconData == grid[slot]; });
            EXPECT_THAT(icon->Position(), IsNear(2.35f * (slot % 3 - 1), 3.4f - 2.1f * (slot / 3))) << "slot " << slot;
            EXPECT_THAT(icon->LocalScale(), IsNear(1, 1)) << "slot " << slot;
        }
        return grid;
    }
};

TEST_F(BoardTest, AFreshBoardOpensWithTheSameNineAndTakesOneChoice) {
    OpenScene(GameData::ContentsSelect);
    StepSeconds(3);
    // Slot 3 is tapped while touches are still blocked, so nothing may be selected.
    Tap(kUpperLeft);
    EXPECT_FALSE(Board().selectIcon);
    SecondsUntilOpen();
    StepSeconds(0.5);
    const Patients grid = Grid();
    // Only the first nine are fixed; the bottom row is left out of the comparison.
    EXPECT_EQ(Patients(grid.begin(), grid.begin() + 9), Numbers({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_THAT(Owned(), ElementsAre(0, 1));

    Tap({0, 3.4f});
    Tap(kUpperLeft);
    // By now a patient has been chosen, so this tap on slot 8 must not replace the choice.
    Tap(kLowerRight);
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == GameData::Reception; }));
    EXPECT_EQ(Game().currIconData, (SIcon{EActivityKind::Skin, EAnimalKind::Shorthair, EColor::Mix}));
    EXPECT_EQ(Game().currentIconDataList, grid);
}

TEST_F(BoardTest, TheStartersAreGivenAtTheFirstVisitAndLaterVisitsLeaveThemBeWithoutAWarning) {
    const Log::Capture warnings(Log::Level::Warning);
    // Acquiring a sticker that is already owned logs a warning, so on the second visit the board
    // has to leave out the grant of 0 and 1.
    for (int visit = 0; visit < 2; ++visit) {
        OpenKnownBoard();
        SecondsUntilOpen();
        EXPECT_THAT(Owned(), ElementsAre(0, 1));
    }
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(BoardTest, ASwipeMovesOneColumnByOneSlot) {
    struct Case {
        const char* name;
        Vec2 from;
        float distance;
        int frames;
        Patients expected;
    };
    // A swipe up drops the top of the column, and the first patient not on the board enters below:
    // column 0 goes from 0, 3, 6, 9 to 3, 6, 9, 12. Down is the reverse, so column 2 goes from 2,
    // 5, 8, 11 to 12, 2, 5, 8. The flick covers 3 units, more than a row's 2.1, and still moves a
    // single slot.
    for (const Case& swipe : std::vector<Case>{
             {"up on an icon", kUpperLeft, 1.5f, 20, Numbers({3, 1, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11})},
             {"down on an icon", kLowerRight, -1.5f, 20, Numbers({0, 1, 12, 3, 4, 2, 6, 7, 5, 9, 10, 8})},
             {"a flick between icons", kGapInTheMiddle, 3, 1, Numbers({0, 4, 2, 3, 7, 5, 6, 10, 8, 9, 12, 11})},
             {"too short on an icon", kUpperLeft, 0.24f, 4, kFirstTwelve},
             {"too short between icons", kGapInTheMiddle, -0.2f, 4, kFirstTwelve},
         }) {
        for (const bool finger : {false, true}) {
            SCOPED_TRACE(swipe.name);
            Restart();
            useFinger = finger;
            OpenKnownBoard();
            Drag(swipe.from, swipe.from + Vec2(0, swipe.distance), swipe.frames);
            StepSeconds(1);
            EXPECT_EQ(Grid(), swipe.expected);
            // Even a drag too short to move the column must not pass for a choice of the icon
            // under it.
            EXPECT_FALSE(Board().selectIcon);
        }
    }
}

TEST_F(BoardTest, AMovingColumnTakesNoPress) {
    OpenKnownBoard();
    Drag(kGapInTheMiddle, {0, 1}, 2);
    // Follows the first drag without a pause. Were it accepted, the column would be pulled back
    // down instead of ending exactly one slot up.
    Drag(kGapInTheMiddle, {0, -1}, 2);
    StepSeconds(1);
    EXPECT_EQ(Grid(), Numbers({0, 4, 2, 3, 7, 5, 6, 10, 8, 9, 12, 11}));
}

TEST_F(BoardTest, LeftAloneTheColumnsTakeTurnsUntilAnIconIsPressed) {
    OpenKnownBoard();
    // In eleven seconds column 0 takes in patient 12 and then column 1 takes in 13, each by one
    // slot.
    StepSeconds(11);
    const Patients afterTwoTurns = Numbers({3, 4, 2, 6, 7, 5, 9, 10, 8, 12, 13, 11});
    EXPECT_EQ(Grid(), afterTwoTurns);

    // A sideways drag off the icon neither chooses it nor moves a column, but the press ends the
    // automatic turns. The later drag of 0.04 is small enough to count as a tap.
    Drag(kUpperLeft, kUpperLeft - Vec2(2, 0));
    StepSeconds(11);
    EXPECT_EQ(Grid(), afterTwoTurns);
    Drag(kUpperLeft, kUpperLeft + Vec2(0, 0.04f));
    EXPECT_TRUE(Board().selectIcon);
}

TEST_F(BoardTest, TheLastPatientIsSeenOff) {
    struct Case {
        const char* name;
        int patient;
        bool cured, stickersLeft;
        double seconds;
        std::vector<int> owned;
        Patients expected;
    };
    // The patient leaves slot 3 and those below close up: column 0 goes from 0, 3, 6, 9 to 0, 6,
    // 9, 12.
    const Patients withoutUpperLeft = Numbers({0, 1, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11});
    for (const Case& visit : std::vector<Case>{
             {"cured", 3, true, true, 7.9, {0, 1, 12}, withoutUpperLeft},
             {"cured, no sticker left", 3, true, false, 2, {0, 1, 12}, withoutUpperLeft},
             {"abandoned", 8, false, true, 1.7, {0, 1}, Numbers({0, 1, 2, 3, 4, 5, 6, 7, 11, 9, 10, 12})},
             {"cured in a hidden row", 0, true, true, 7.9, {0, 1, 10}, kFirstTwelve},
             {"cured in a hidden row, no sticker left", 0, true, false, 0, {0, 1, 10}, kFirstTwelve},
             {"cured, not on the board", 20, true, true, 0, {0, 1}, kFirstTwelve},
         }) {
        SCOPED_TRACE(visit.name);
        Restart();
        // Stickers from the case before would otherwise still be owned.
        Preferences::DeleteAll();
        if (!visit.stickersLeft) {
            while (Game().GetStickerRewardIndex() != IconController::kNoSticker) continue;
            // The loop uses up the series, and this entry marks the patient's coat sticker as
            // owned, so the cure has nothing left to give. It has to be written before the board
            // opens.
            Preferences::SetInt(fmt::format("own_sticker_infos_key_{}", visit.owned.back()), 1);
        }
        ComeBack(Catalogue()[visit.patient], visit.cured);
        EXPECT_FALSE(Game().isClear);
        EXPECT_EQ(Owned(), visit.owned);
        // The reward must be on disk after the first step, well before the show of up to 7.9
        // seconds ends.
        EXPECT_TRUE(PreferenceFile(DataFolder::Path() / "preferences.db")
                        .Read()
                        .contains(fmt::format("own_sticker_infos_key_{}", visit.owned.back())));

        EXPECT_NEAR(SecondsUntilOpen(), visit.seconds, 0.1);
        Step();
        EXPECT_EQ(Grid(), visit.expected);
        Tap(kLowerRight);
        EXPECT_TRUE(Board().selectIcon);
    }
}

TEST_F(BoardTest, RewardsAreTheCoatThenTheParrotsExtraThenTheSeries) {
    OpenKnownBoard();
    const auto cure = &BoardTest::Cure;
    using enum EAnimalKind;
    using enum EColor;
    // The second yellow Labrador finds its coat sticker 2 taken and gets 23 from the series. The
    // green parrot gives its coat 14, then the extra 37, and only then the next of the series, 31.
    EXPECT_THAT((std::vector{cure(Labrador, Yellow), cure(Labrador, Yellow), cure(Labrador, Brown), cure(Parrot, Green),
                             cure(Parrot, Green), cure(Parrot, Green), cure(Parrot, Blue)}),
                ElementsAre(2, 23, 9, 14, 37, 31, 7));
    // One more cure for each patient is enough to empty the stock, so the next one yields no
    // picture and Cure returns -1.
    for (const SIcon& patient : Catalogue()) cure(patient.animalKind, patient.color);
    EXPECT_EQ(Owned().size(), 38u);
    EXPECT_EQ(cure(Lizard, Grey), -1);
}

TEST_F(BoardTest, ARewardThatAnotherCopyGaveSinceTheBoardOpenedIsNotGivenAgain) {
    OpenKnownBoard();
    EXPECT_EQ(Cure(EAnimalKind::Labrador, EColor::Yellow), 2);
    // What the other copy saves as it gives the brown coat and then the first of the series.
    ASSERT_TRUE(PreferenceFile(DataFolder::Path() / "preferences.db")
                    .Write({{"own_sticker_infos_key_9", "1"},
                            {"own_sticker_infos_key_23", "1"},
                            {GameData::STICKER_REWARD_INDEX, "23"}}));
    // Both 9 and 23 were taken in the file after this board had opened. The board has to look at
    // the file again before giving, and moves on to 31, the one after 23 in the series.
    EXPECT_EQ(Cure(EAnimalKind::Labrador, EColor::Brown), 31);
    // Saving 31 must add to what the other copy wrote; writing back the board's older values would
    // lose 9 and 23.
    EXPECT_THAT(Owned(), testing::IsSupersetOf({2, 9, 23, 31}));
}

TEST_F(BoardTest, TheStickerBookKeepsTheArrangementAndHomeForgetsIt) {
    OpenKnownBoard();
    Drag(kUpperLeft, kUpperLeft + Vec2(0, 1.5f), 20);
    StepSeconds(1);
    const Patients grid = Grid();
    Tap(Named("book").Position());
    EXPECT_TRUE(StepUntil([] { return Game().isHomeToStickerBook; }, 1));
    EXPECT_EQ(Game().currentIconDataList, grid);

    Restart();
    OpenKnownBoard();
    // Fills the saved list first, so that finding it empty afterwards is the work of the home
    // button.
    Board().SaveCurrIconDatas();
    Tap(Named("home").Position());
    StepSeconds(0.5);
    EXPECT_THAT(Game().currentIconDataList, testing::IsEmpty());
}

TEST_F(BoardTest, ATestersPatientLeavesNoRewardBehind) {
    OpenKnownBoard();
    Board().SaveCurrIconDatas();
    EXPECT_EQ(Board().tempDropDown->Options().at(1), "피부_페르시안_갈색");
    // Picking an option goes straight to the reception with that patient, without an icon being
    // pressed.
    Board().tempDropDown->SetValue(1);
    EXPECT_EQ(Game().currIconData, (SIcon{EActivityKind::Skin, EAnimalKind::Persian, EColor::Brown}));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == GameData::Reception; }));

    // Marks the tester's patient as cured. The board must drop both flags and show twelve icons
    // again, but the owned stickers stay at the two starters.
    Game().isClear = true;
    OpenScene(GameData::ContentsSelect);
    Step();
    EXPECT_FALSE(Game().isClear || Game().testBool);
    EXPECT_EQ(Game().currentIconDataList.size(), 12u);
    EXPECT_THAT(Owned(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
