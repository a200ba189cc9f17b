/*
 * Taps footprints on the running belt and checks speed level, gauge, glow, belt loop and spawn
 * gaps. GameData outlives a scene, so opening twice within a test shows that the tutorial is given
 * once, while OpenAfterTutorial uses it up beforehand. Most checks then read the spawner's speed
 * and gauge after a counted number of taps or seconds.
 */
#include "Scripts/97_Run/ConveyorFootSpawner.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_97_Run {
namespace {

class TreadmillTest : public GameTest {
protected:
    void Open() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Bone, EAnimalKind::Labrador, EColor::Brown});
        OpenScene("97.Run");
        game = Named<ConveyorFootSpawner>("footprints");
    }
    void OpenAfterTutorial() {
        // Called for its effect on GameData, so that the scene opened next has no tutorial to
        // give; the answer is not needed.
        GameData::Instance().CanTutoRunGame();
        Open();
    }
    // The oldest first.
    std::vector<Ref<TouchFoot>> Feet() { return game->Object().GetComponentsInChildren<TouchFoot>(); }
    void TapFeet(int count) {
        for (int i = 0; i < count; ++i) {
            // Footprints travel to the right, so this waits until the oldest has come past -3
            // before tapping it.
            ASSERT_TRUE(StepUntil([&] { return !Feet().empty() && Feet().front()->Position().x > -3; }));
            Tap(Feet().front()->Position());
        }
    }
    bool RunsAt(int level) {
        // Level 1 means a speedValue of 3, level 2 means 4 and level 3 means 5. The dog's
        // animation has to agree with it.
        return game->speedValue == level + 2 &&
               Named<SkeletonAnimation>("dog").IsPlaying(fmt::format("game06_bone/04_running/idle_0{}", level));
    }

    Ref<ConveyorFootSpawner> game;
};

TEST_F(TreadmillTest, TheTutorialWaitsForATapThatCountsForNothingAndComesOnce) {
    Open();
    StepSeconds(10);
    ASSERT_EQ(Feet().size(), 1u);
    // During the tutorial the single footprint stands in the middle, even after ten seconds.
    EXPECT_NEAR(Feet().front()->Position().x, 0, 0.1f);
    Tap(Feet().front()->Position());
    StepSeconds(2);
    EXPECT_TRUE(RunsAt(1));
    EXPECT_EQ(game->gauge->gaugeCount, 0);

    Open();
    StepSeconds(4);
    EXPECT_GT(Feet().size(), 2u);
}

TEST_F(TreadmillTest, SteadyTapsSpeedItUpAndAPauseSlowsItDown) {
    OpenAfterTutorial();
    // The taps add up: 4 leave level 1, the 5th gives level 2, 9 keep it, the 10th gives level 3,
    // and 16 keep that.
    for (const auto& [taps, level] : {std::pair{4, 1}, {1, 2}, {4, 2}, {1, 3}, {6, 3}}) {
        TapFeet(taps);
        EXPECT_TRUE(RunsAt(level)) << game->gauge->gaugeCount;
    }
    StepSeconds(2.1);
    EXPECT_TRUE(RunsAt(1));
    EXPECT_FALSE(IsSoundPlaying("rehabilitation_1_conveyor_03"));
    // The pause costs speed but no points: 4 + 1 + 4 + 1 + 6 are still 16.
    EXPECT_EQ(game->gauge->gaugeCount, 16);

    TapFeet(4);
    StepSeconds(1);
    // Four more taps make 20. Four taps alone left level 1 at the start, so the level here comes
    // from reaching that total, and no footprints remain.
    EXPECT_TRUE(RunsAt(3));
    EXPECT_TRUE(Feet().empty());
    EXPECT_FALSE(IsSoundPlaying("rehabilitation_1_conveyor_03"));
}

TEST_F(TreadmillTest, FootprintsKeepComingWhenTheNewestIsTapped) {
    OpenAfterTutorial();
    Feet().front()->OnPressFoot();
    StepSeconds(0.4);
    // The tapped footprint was the only one, so the next has to come without any left on the belt.
    EXPECT_TRUE(Feet().empty());
    StepSeconds(0.8);
    EXPECT_FALSE(Feet().empty());
}

TEST_F(TreadmillTest, LeftAloneItGlowsLoopsItsBeltAndScoresNothing) {
    OpenAfterTutorial();
    const auto glows = [&] {
        return std::ranges::any_of(Feet(), [](auto foot) {
            // `foot` has a deduced type here, so the compiler needs `template` to read the angle
            // bracket as a template argument.
            return foot->template GetComponent<SpriteRenderer>()->material.GetFloat("_Intensity") > 0;
        });
    };
    EXPECT_FALSE(StepUntil(glows, 3.9));
    EXPECT_TRUE(StepUntil(glows, 1.5));
    StepSeconds(30);
    EXPECT_LT(Feet().size(), 12u);
    EXPECT_EQ(game->gauge->gaugeCount, 0);
    std::vector<float> segments;
    for (const auto& segment : Named("belt").Children()) segments.push_back(segment->LocalPosition().x);
    // Looping can leave the segments out of child order, so they are sorted before the outermost
    // two are compared.
    std::ranges::sort(segments);
    EXPECT_LT(segments.front(), 2.1f);
    EXPECT_NEAR(segments.back() - segments.front(), 18, 0.01f);
}

TEST_F(TreadmillTest, TheShortestGapComesAtMostTwiceInARow) {
    OpenAfterTutorial();
    std::string gaps;
    // Each draw is searched as one character, which holds for indices 0 to 9.
    for (int i = 0; i < 1000; ++i) gaps += std::to_string(game->GetRandomIntervalIndex());
    EXPECT_THAT(gaps, testing::HasSubstr("00"));
    EXPECT_THAT(gaps, testing::Not(testing::HasSubstr("000")));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_97_Run
