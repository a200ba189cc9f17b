/*
 * Drives the line renderers, the turning guide arrow and the home music in small scenes written as
 * text, and steps time by hand. Each test moves an anchor or calls a start or stop method, lets
 * frames pass, and then reads the resulting points, widths, colours or sounds. The checks sit just
 * before and after the moments at which something should change, so they depend on the durations
 * given in the scene text.
 */
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/CurveLine.h"
#include "Scripts/Common/DrawBezier.h"
#include "Scripts/Common/DrawLine.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/HomeSoundManager.h"
#include "Scripts/Common/RotateGuideArrow.h"
#include "Support/GameTest.h"

namespace Scripts::Common {
namespace {

using testing::ElementsAre;
using LinesTest = GameTest;
using GuideArrowTest = GameTest;
using HomeSoundTest = GameTest;

TEST_F(LinesTest, HosesAndThreadsRunFromEndToEnd) {
    OpenObjects(R"(
- {name: a}
- {name: b, at: [1, 2]}
- {name: c, at: [2, 0]}
- {name: hose, BezierPath: {anchors: [{on: a}, {on: c}]}, LineRenderer: , DrawBezier: {pathCount: 3}}
- {name: thread, LineRenderer: , CurveLine: {points: [a, b, c], pathCount: 3}})");
    Named<DrawBezier>("hose").Init();
    Named<Pomuru_Vetaria::Scripts::Common::CurveLine>("thread").InitLine();
    // The end moves after both lines are set up. The hose is told to follow by SetLine, while the
    // thread has to pick up the new place in its own frame.
    Named("c").SetX(4);
    Named<DrawBezier>("hose").SetLine();
    Step();
    // With a pathCount of 3 the points are both ends and the middle. The thread bends towards b
    // without touching it: halfway its x is 0.25 * 0 + 0.5 * 1 + 0.25 * 4 = 1.5 and its y is 0.5 *
    // 2 = 1.
    EXPECT_THAT(Named<LineRenderer>("hose").points, ElementsAre(IsNear(0, 0), IsNear(2, 0), IsNear(4, 0)));
    EXPECT_THAT(Named<LineRenderer>("thread").points, ElementsAre(IsNear(0, 0), IsNear(1.5f, 1), IsNear(4, 0)));

    // DrawLine lets the hose grow from its start: its last point is still near a after one frame
    // and well on its way to x = 4 after half a second.
    Named<DrawBezier>("hose").DrawLine();
    Step();
    EXPECT_LT(Named<LineRenderer>("hose").points.back().x, 0.5f);
    StepSeconds(0.5);
    EXPECT_GT(Named<LineRenderer>("hose").points.back().x, 2.5f);
}

TEST_F(LinesTest, CapsTurnWithTheLineAndShrinkAwayWithIt) {
    OpenObjects(R"(
- {name: a}
- {name: b, at: [1, 0]}
- name: line
  LineRenderer: {startWidth: 0.4}
  DrawLine: {startPositionObject: a, endPositionObject: b, startAddSprite: tail, endAddSprite: head}
  children: [{name: tail}, {name: head}])");
    Step();
    // The line now points straight up, so the head turns to 90 degrees and the tail, which faces
    // the other way, to -90.
    Named("b").SetPosition({0, 2});
    Step();
    EXPECT_THAT(Named("head").Position(), IsNear(0, 2));
    EXPECT_FLOAT_EQ(Named("head").Rotation(), 90);
    EXPECT_FLOAT_EQ(Named("tail").Rotation(), -90);

    Named<DrawLine>("line").OnShrink();
    StepSeconds(0.15);
    EXPECT_NEAR(Named<LineRenderer>("line").startWidth, 0.2f, 1e-3f);
    StepSeconds(1);
    EXPECT_EQ(Named<LineRenderer>("line").startWidth, 0);
    EXPECT_THAT(Named("head").LocalScale(), IsNear(0, 0));
    EXPECT_EQ(Named<DrawLine>("line").ShrinkPer(), 1);
}

TEST_F(GuideArrowTest, ShowsOnlyWhileItTurnsAndStopsWithOrWithoutAGuide) {
    OpenObjects(R"(
- use: Common/GuideArrow
  RotateGuideArrow: {playOnWake: false, startDelay: 1, loopInterval: 1, rotateDuration: 1})");
    SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
    RotateGuideArrow& guide = Named<RotateGuideArrow>("guideArrow");
    const float& alpha = Named<SpriteRenderer>("upperArrow").color.a;
    // Stopping must be harmless in both forms before any sequence exists.
    guide.StopRotateGuideSeq(false);
    guide.StopRotateGuideSeq(true);

    guide.StartRotateGuideSeq();
    // The start delay and the loop interval both pass before the first turn, which therefore runs
    // from second 2 to 3, and the next from 4 to 5. At 2.25 a quarter of the turn is done, which
    // brings the arrow from the top to the right.
    StepSeconds(1.9);
    EXPECT_EQ(alpha, 0);
    StepSeconds(0.35);
    EXPECT_EQ(alpha, 1);
    EXPECT_THAT(Named("upperArrow").Position(), IsNear(1.3f, 0));
    StepSeconds(1);
    EXPECT_EQ(alpha, 0);
    StepSeconds(1);
    EXPECT_EQ(alpha, 1);

    guide.StopRotateGuideSeq(false);
    EXPECT_FALSE(StepUntil([&] { return alpha > 0; }, 5));
    guide.StartRotateGuideSeq();
    EXPECT_TRUE(StepUntil([&] { return alpha > 0; }, 3));
    // With playOnWake off, switching the object off ends the sequence and switching it on again
    // does not bring it back.
    guide.SetActive(false);
    guide.SetActive(true);
    EXPECT_FALSE(StepUntil([&] { return alpha > 0; }, 5));
}

TEST_F(GuideArrowTest, ASingleTurnGoesAnticlockwiseEachTime) {
    OpenObjects("- {use: Common/GuideArrow, RotateGuideArrow: {playOnWake: false, loop: false, rotateDuration: 1}}");
    SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
    for (int turn = 0; turn < 2; ++turn) {
        Named<RotateGuideArrow>("guideArrow").StartTween();
        // A quarter of the turn leads to the left here, where the looping guide is on the right.
        // The second round shows that a finished turn leaves nothing behind that changes the next.
        StepSeconds(0.25);
        EXPECT_THAT(Named("upperArrow").Position(), IsNear(-1.3f, 0));
        StepSeconds(1);
        EXPECT_EQ(Named<SpriteRenderer>("upperArrow").color.a, 0);
    }
}

TEST_F(HomeSoundTest, PlaysTheMusicAndAnswersThePlayButton) {
    OpenObjects("- {name: play, Button: , HomeSoundManager: {homeSoundData: Home/home, playBtn: .}}");
    Step();
    EXPECT_TRUE(IsSoundPlaying("bgm_home"));
    EXPECT_TRUE(GameData::Instance().firstInHome);
    Named<Button>("play").onClick();
    EXPECT_TRUE(IsSoundPlaying("eff_button_17"));
    EXPECT_FALSE(GameData::Instance().firstInHome);
}

}  // namespace
}  // namespace Scripts::Common
