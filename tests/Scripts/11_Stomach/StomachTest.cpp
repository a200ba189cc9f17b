#include "Scripts/11_Stomach/01_Check/StomachStethoScope.h"
#include "Scripts/11_Stomach/03_Stomach/StomachActivity.h"
#include "Scripts/11_Stomach/04_StomachCure/StomachCureActivity.h"
#include "Scripts/11_Stomach/05_Intestine/IntestineActivity.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways and the rules of each step.
namespace Pomuru_Vetaria::Scripts::_11_Stomach {
namespace {

using namespace _04_StomachCure;
using namespace _05_Intestine;

class StomachTest : public GameTest {
protected:
    StomachTest() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Stomach, EAnimalKind::Poodle, EColor::Grey});
        OpenScene("_stomach");
        StepSeconds(1);
    }
    // Straight to an activity, as its hand-over would go.
    void GoTo(int index) {
        StomachMasterScene::instance->MoveToActivityScene(index);
        ASSERT_TRUE(StepUntil(
            [&] { return StomachMasterScene::instance->activitySceneList.at(index)->Object().IsActive(); }, 5));
        StepSeconds(1.5);
    }
};

TEST_F(StomachTest, TheNozzleTurnsWithTheFingerBetweenItsLimits) {
    struct Case {
        float from, move, rate, upper, expected;
    };
    const Case cases[] = {
        {75, 0.5f, 20, 100, 85},  // a turn by rate x motion
        {35, -1, 20, 100, 30},    // never below 30
        {95, 1, 20, 100, 100},    // nor above the upper limit
        {100, 1, 30, 110, 110},   // the water hose's
        {75, 0.5f, 40, 100, 95},  // twice as fast far to the right
    };
    for (const Case& c : cases) {
        GameObject& head = Named("master");
        head.SetLocalRotation(c.from);
        Vec2 previous = head.Position() - Vec2(c.move, 0);
        TiltNozzle(head, previous, c.rate, c.upper);
        EXPECT_NEAR(head.LocalRotation(), c.expected, 1e-3f) << "from " << c.from << " by " << c.move;
        EXPECT_EQ(previous, head.Position()) << "the place is kept for the next frame";
        head.SetLocalRotation(0);
    }
}

TEST_F(StomachTest, TheWindowIntoTheTummyIsFramedInThePatientsOwnCoat) {
    for (const auto& [kind, color, coat] : {std::tuple{EAnimalKind::Poodle, EColor::Grey, "poodle_grey"},
                                            {EAnimalKind::Labrador, EColor::Yellow, "labrador_yellow"}}) {
        SCOPED_TRACE(coat);
        GameData::Instance().SetCurrentMapData({EActivityKind::Stomach, kind, color});
        OpenScene("_stomach");
        Step();
        GoTo(StomachMasterScene::kCure);
        const auto& pieces = Named<StomachCureActivity>("cure").bellyPieces;
        ASSERT_EQ(pieces.size(), 12u);
        for (const Ref<SpriteRenderer>& piece : pieces) {
            ASSERT_TRUE(piece->sprite);
            EXPECT_THAT(piece->sprite->name, testing::MatchesRegex(std::string("belly_(top|corner|side)_") + coat));
        }
    }
}

TEST_F(StomachTest, SevenSuctionsWithTheFingerOnTheHoseThenTheWater) {
    GoTo(StomachMasterScene::kCure);
    auto& hose = Named<StomachSuctionHose>("suctionHose");
    const auto ready = [&] { return hose.grabInput->IsEnabled() && !hose.IsSucking(); };
    ASSERT_TRUE(StepUntil(ready, 3));
    std::vector<Ref<SuctionStuff>> things;
    for (const Ref<SuctionStuff>& thing : Named("cure").GetComponentsInChildren<SuctionStuff>())
        things.push_back(thing);
    ASSERT_GE(things.size(), size_t{StomachSuctionHose::kSuctions});

    // A thing that comes to the nozzle while nobody holds the hose stays where it is.
    const Vec2 lying = things.back()->Position();
    things.back()->SetPosition(hose.reactCollider2D->Position());
    StepSeconds(0.5);
    EXPECT_FALSE(hose.IsSucking());
    things.back()->SetPosition(lying);
    Step(2);

    for (int n = 0; n < StomachSuctionHose::kSuctions; ++n) {
        const Ref<SuctionStuff>& thing = things.at(n);
        // Take the hose where the child would, and bring the nozzle's tip onto the thing.
        // The nozzle turns as it goes, so the finger follows the tip, a little at a time.
        const Vec2 grip = hose.bodyCollider2D->Bounds().Center();
        Vec2 finger = grip;
        Press(finger);
        for (int i = 0; i < 120 && !hose.IsSucking(); ++i) {
            const Vec2 towards = thing->Position() - hose.reactCollider2D->Position();
            finger += length(towards) > 0.1f ? normalize(towards) * 0.1f : towards;
            DragTo(finger, 1);
        }
        ASSERT_TRUE(StepUntil([&] { return hose.IsSucking(); }, 1)) << "suction " << n + 1;
        // Each lies a short push of the finger on from where the hose rests, and never already under its nozzle.
        constexpr float kUnderTheNozzle = 0.15f, kShortPush = 1;
        EXPECT_GT(length(finger - grip), kUnderTheNozzle) << "suction " << n + 1;
        EXPECT_LT(length(finger - grip), kShortPush) << "suction " << n + 1;
        Release();
        EXPECT_EQ(hose.RemainingSuctions(), StomachSuctionHose::kSuctions - n) << "one at a time";
        if (n + 1 < StomachSuctionHose::kSuctions) {
            ASSERT_TRUE(StepUntil(ready, 4)) << "the hose is ready for the next, after suction " << n + 1;
        }
    }
    auto& water = Named<StomachWaterHose>("waterHose");
    EXPECT_TRUE(StepUntil([&] { return water.Object().IsActive() && water.grabInput->IsEnabled(); }, 5));
}

TEST_F(StomachTest, TheWormsAreAtMostThreeSmallOnes) {
    for (int visit = 0; visit < 6; ++visit) {
        if (visit) {
            Restart();
            GameData::Instance().SetCurrentMapData({EActivityKind::Stomach, EAnimalKind::Labrador, EColor::Brown});
            OpenScene("_stomach");
            StepSeconds(1);
        }
        GoTo(StomachMasterScene::kIntestine);
        int small = 0, all = 0;
        for (const Ref<IntestineWorm>& worm : Named("intestine").GetComponentsInChildren<IntestineWorm>()) {
            ++all;
            if (worm->CurrentScale() == IntestineWorm::kSmallScale) ++small;
        }
        EXPECT_EQ(all, 7);
        EXPECT_LE(small, IntestineActivity::kMostSmallWorms);
        EXPECT_EQ(small, Named<IntestineActivity>("intestine").SmallWorms());
    }
}

TEST_F(StomachTest, ThePillGoesOnlyAlongThePathNeverBeforeItsStartAndLeavesForTheClosingAtItsEnd) {
    GoTo(StomachMasterScene::kIntestine);
    auto& pill = Named<PillController>("pill");
    ASSERT_TRUE(StepUntil([&] { return pill.IsReady(); }, 4));
    const Vec2 start = pill.Position();

    // Across the path, which runs to the right here: no motion.
    Press(start);
    for (int i = 1; i <= 30; ++i) DragTo(start + Vec2(0, -0.05f * i), 1);
    EXPECT_EQ(pill.PathT(), 0);
    // Backwards: it stays at the start.
    for (int i = 1; i <= 30; ++i) DragTo(start + Vec2(-0.05f * i, -1.5f), 1);
    Step(2);
    EXPECT_EQ(pill.PathT(), 0);
    Release();

    // Forwards along the path, at its pace, to the end.
    Press(pill.Position());
    for (int frame = 0; frame < 60 * 14 && pill.PathT() < 0.98f; ++frame) {
        DragTo(pill.bezierCurve->PointAt(std::min(1.0f, pill.PathT() + 0.02f), 500), 1);
    }
    EXPECT_GE(pill.PathT(), 0.98f);
    Release();
    const Ref<ActivityBase> closing = StomachMasterScene::instance->activitySceneList.at(StomachMasterScene::kClosing);
    EXPECT_TRUE(StepUntil([&] { return closing->Object().IsActive(); }, 6)) << "then the table again, for the closing";
}

// The cold department's twin rings in at every place; this one only as the first shows, and none of the cold's keys
// (which this scene's sound table does not hold) ever plays. Each move to a place eases in.
TEST_F(StomachTest, TheStethoscopeRingsInOnlyTheFirstPlaceAndThenHandsOverToTheTable) {
    auto& scope = Named<_01_Check::StomachStethoScope>("stethoscope");
    auto& chestPiece = Named<_01_Check::StomachStethoScopeButton>("chestPiece");
    StepSeconds(3);  // until the hand has brought it up
    Tap(scope.bodyCollider2D->Bounds().Center());
    ASSERT_TRUE(StepUntil([&] { return chestPiece.grabInput->IsEnabled(); }, 2));
    int rings = 0;
    bool ringing = false;
    const auto listen = [&] {
        const bool now = IsSoundPlaying("stomach_1_temperature_guide_02");
        rings += now && !ringing;
        ringing = now;
    };
    for (const Ref<GameObject>& point : chestPiece.touchPoints) {
        const Vec2 home = chestPiece.Position();
        const Vec2 target = point->Position();
        Press(home);
        listen();
        ASSERT_TRUE(point->IsActive());
        for (int i = 1; i <= 40 && chestPiece.grabInput->IsEnabled(); ++i)
            DragTo(home + (target - home) * (i / 40.0f), 1);
        ASSERT_FALSE(chestPiece.grabInput->IsEnabled()) << "the place takes the chest piece on the way";
        const Vec2 met = chestPiece.Position();
        const float way = distance(met, target);
        StepSeconds(way / 5 / 2);
        EXPECT_GT(distance(chestPiece.Position(), met), way * 0.6f) << "in half the time, more than half the way";
        Release();
        ASSERT_TRUE(StepUntil([&] { return listen(), !point->IsActive(); }, 3));
        // Back, and armed again but for the last.
        StepUntil([&] { return listen(), chestPiece.grabInput->IsEnabled(); }, 1.5);
    }
    EXPECT_EQ(rings, 1);
    EXPECT_TRUE(
        StepUntil([] { return StomachMasterScene::instance->activitySceneList.at(1)->Object().IsActive(); }, 20));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_11_Stomach
