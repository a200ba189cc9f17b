#include "Scripts/10_Eye/01_EyeCleanPad/MicroScope.h"
#include "Scripts/10_Eye/02_InScope/01_ScopeDial/ScopeDial.h"
#include "Scripts/10_Eye/02_InScope/02_RemoveForeign/EyeForeign.h"
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeLaserPointer.h"
#include "Scripts/10_Eye/02_InScope/04_RemoveEyeVirus/EyeVirusSpawner.h"
#include "Scripts/10_Eye/02_InScope/InScopeActivity.h"
#include "Scripts/10_Eye/03_EyeClean/EyeCleanActivity.h"
#include "Scripts/10_Eye/03_EyeClean/TearMark.h"
#include "Scripts/10_Eye/03_EyeClean/TearPad.h"
#include "Scripts/10_Eye/EyeMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_10_Eye {
namespace {

using _02_InScope::_04_RemoveEyeVirus::EyeVirus;
using _02_InScope::_04_RemoveEyeVirus::EyeVirusSpawner;
using _03_EyeClean::TearMark;

class EyeTest : public GameTest {
protected:
    void Open(EAnimalKind kind = EAnimalKind::Shorthair, EColor color = EColor::Yellow) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Eye, kind, color});
        OpenScene("_eye");
        StepSeconds(0.5);
    }
    void GoTo(int activity, double settle) {
        EyeMasterScene::instance->MoveToActivityScene(activity);
        StepSeconds(settle);
    }
    void Take(GameObject& thing) {
        Press(thing.Position());
        StepSeconds(0.6);
    }
    void Throw(GameObject& thing, Vec2 to) {
        Press(thing.Position());
        DragTo(to, 4);
        Release();
    }
    // A point on a circle round the dial, at that angle in degrees.
    static Vec2 Round(Vec2 centre, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return centre + 0.8f * Vec2(std::cos(radians), std::sin(radians));
    }
    // The points that the spawner holds, against the germs that it counts.
    static void ExpectPointsHeldByLivingGerms(const EyeVirusSpawner& spawner) {
        const auto held = std::ranges::count(spawner.canSpawnPoints, false);
        EXPECT_EQ(held, std::ssize(spawner.spawnVirusList));
    }
};

TEST_F(EyeTest, TheSceneAsksNoMoreThanItsStepsCanGive) {
    Open();
    const auto& scope = Named<DelayStraightMove>("microscope");
    EXPECT_GE(scope.completeRemainDistance, scope.dragDelayRatio);
    const auto& activity = Named<_02_InScope::InScopeActivity>("inScope");
    // The swab leaves after the tenth: one more would stay on the cleaned eye.
    EXPECT_EQ(activity.dusts.size() + activity.leafs.size(), 10);
    // Eleven kills are replaced, and four germs are then still about.
    const auto& spawner = Named<EyeVirusSpawner>("germs");
    EXPECT_LE(spawner.virusGauge->gaugeMax, 15);
    // The ring holds a grown germ whole.
    const Vec2 ring = Named<BoxCollider>("target").size;
    const float germ = 2 * 0.45f * 0.6f * EyeVirus::kGrownScale;
    EXPECT_GT(std::min(ring.x, ring.y), germ);
}

TEST_F(EyeTest, TheDialCountsOnlyClockwiseTurnsAndStopsAtSharp) {
    Open();
    GoTo(1, 4);
    auto& dial = Named<_02_InScope::_01_ScopeDial::ScopeDial>("dial");
    const Vec2 centre = dial.Position();
    Press(Round(centre, 90));
    // Anticlockwise counts nothing.
    for (float angle = 90; angle <= 150; angle += 10) DragTo(Round(centre, angle), 1);
    EXPECT_EQ(dial.rotateValue, 0);
    EXPECT_EQ(dial.soundIndex, 0);
    // Clockwise in steps of ten degrees, across the left side where the angle jumps: that one step is lost.
    float angle = 150;
    for (int step = 0; step < 35; ++step) DragTo(Round(centre, angle -= 10), 1);
    EXPECT_NEAR(dial.rotateValue, 340, 0.5f);
    EXPECT_EQ(dial.soundIndex, 12);
    EXPECT_GT(dial.dofBlur->blurSize, 0);
    // The last turn goes past the full one: sharp, and no sharper.
    DragTo(Round(centre, angle - 35), 1);
    EXPECT_TRUE(dial.endDial);
    EXPECT_EQ(dial.soundIndex, 13);
    EXPECT_EQ(dial.dofBlur->blurSize, 0);
    EXPECT_FALSE(dial.dialInput->IsClicked);
}

TEST_F(EyeTest, ASpeckRubbedInStrokesFallsOnceItsTimeIsUp) {
    Open();
    GoTo(1, 2);
    auto& speck = *Named<_02_InScope::InScopeActivity>("inScope")
                       .leafs[3]
                       ->GetComponent<_02_InScope::_02_RemoveForeign::EyeForeign>();
    int drops = 0;
    const Action dropped{&speck, [&drops] { ++drops; }};
    for (int frame = 0; frame < 20; ++frame) speck.CleanStack(true, dropped);
    Step(30);
    EXPECT_TRUE(speck.IsStuck());
    for (int frame = 0; frame < 20; ++frame) speck.CleanStack(true, dropped);
    EXPECT_FALSE(speck.IsStuck());
    EXPECT_EQ(drops, 1);
}

TEST_F(EyeTest, AGermCaughtOnItsWayFreesThePointItWasHeadingFor) {
    Open();
    GoTo(1, 1.5);
    Named<_02_InScope::InScopeActivity>("inScope").StartRemoveVirus();
    auto& spawner = Named<EyeVirusSpawner>("germs");
    ASSERT_TRUE(StepUntil([&] { return spawner.laserPointer->grabInput->IsRunning(); }, 10));
    // Ten catches, each as the germ sets off; the hunt goes on, and no point stays held by a germ that is gone.
    for (int catches = 0; catches < 7; ++catches) {
        ASSERT_TRUE(StepUntil([&] { return spawner.spawnVirusList.size() == 5; }, 5));
        StepSeconds(1.05);
        const Ref<EyeVirus> germ = spawner.spawnVirusList.front();
        germ->DieEvent();
        ExpectPointsHeldByLivingGerms(spawner);
        StepSeconds(0.3);
    }
    EXPECT_EQ(spawner.virusGauge->gaugeCount, 7);
    EXPECT_TRUE(StepUntil([&] { return spawner.spawnVirusList.size() == 5; }, 5));
    ExpectPointsHeldByLivingGerms(spawner);
}

TEST_F(EyeTest, ThePatientIsDressedForTheTearPadsBehindTheWhiteSoThatItsPageArrivesFirst) {
    Open(EAnimalKind::Persian, EColor::White);
    EyeMasterScene::instance->MoveToActivityScene(2);
    EXPECT_FALSE(Named("eyeClean").IsActiveSelf());
    EXPECT_EQ(Named<_03_EyeClean::EyeCleanActivity>("eyeClean").eyeAnimalSkelAnim->rig,
              GameData::Instance().GetCureAnimalDataAsset());
}

TEST_F(EyeTest, EachTearPadGoesOnAMarkWithoutAPad) {
    Open(EAnimalKind::Persian, EColor::White);
    GoTo(2, 6);
    auto& pad = Named<_03_EyeClean::TearPad>("tearPad");
    auto& left = Named<TearMark>("tearMark_l");
    auto& right = Named<TearMark>("tearMark_r");
    // A Persian's marks lie a little lower and to the right.
    EXPECT_THAT(left.LocalPosition(), IsNear(-0.57f + 0.08f, -0.02f - 0.06f));
    Take(pad.Object());
    DragTo(left.Position());
    Release();
    StepSeconds(1.5);
    EXPECT_TRUE(left.HasPad());
    EXPECT_TRUE(pad.IsInHand());

    // On the mark that has one, it goes back to the hand.
    Take(pad.Object());
    DragTo(left.Position());
    Release();
    StepSeconds(1.5);
    EXPECT_FALSE(right.HasPad());
    EXPECT_EQ(pad.attachCount, 1);
    Take(pad.Object());
    DragTo(right.Position());
    Release();
    EXPECT_TRUE(right.HasPad());
}

TEST_F(EyeTest, TwoSoakedPadsThrownAtOnceBothCountAndTheCureStartsOnce) {
    Open();
    GoTo(2, 6);
    auto& activity = Named<_03_EyeClean::EyeCleanActivity>("eyeClean");
    auto& left = Named<TearMark>("tearMark_l");
    auto& right = Named<TearMark>("tearMark_r");
    for (TearMark* mark : {&left, &right}) mark->AttachPad();
    for (TearMark* mark : {&left, &right}) mark->MakeDirty();
    StepSeconds(3.7);
    const Vec2 bin = activity.trashBox->Position() + Vec2(0, 0.4f);
    Throw(left.Object(), bin);
    // Gone from the child's hand at the throw: it cannot be thrown again.
    EXPECT_FALSE(left.grabInput->IsRunning());
    Throw(left.Object(), bin);
    Throw(right.Object(), bin);
    StepSeconds(1.5);
    EXPECT_EQ(activity.throwCount, 2);
    EXPECT_TRUE(StepUntil([&] { return activity.cureActionBundle->IsActive(); }, 8));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_10_Eye
