/*
 * Plays the intro twice with a restart between: the first time the skip object is inactive and the
 * scene reaches the board by itself, the second time a tap on it must get there within the limit
 * of 1.6.
 */
#include "Scripts/Common/GameData.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_04_Intro {
namespace {

using IntroTest = GameTest;

TEST_F(IntroTest, CanBeSkippedFromTheSecondTimeOn) {
    const auto isOnTheBoard = [] { return Scenes::ActiveName() == GameData::ContentsSelect; };
    OpenScene("04.Intro");
    Step();
    EXPECT_FALSE(Named("skip").IsActive());
    EXPECT_TRUE(StepUntil(isOnTheBoard));

    Restart();
    OpenScene("04.Intro");
    Step(2);
    Tap(Named("skip").Position());
    EXPECT_TRUE(StepUntil(isOnTheBoard, 1.6));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_04_Intro
