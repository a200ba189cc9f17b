/*
 * Drives the egg-laying stage of the birth scene by simulated touch: egg colours, pushing, the
 * ultrasound probe, leaving early and the beak mask. Each test starts with Admit, which opens the
 * scene for a parrot of the given colour and sets the activity pointer that the other helpers
 * read. The pushing tests then play the hand guide and wait, since the tummy ignores touches until
 * the hint is over.
 */
#include "Scripts/12_Birth/02_LayEgg/LayEggActivity.h"
#include "Scripts/12_Birth/02_LayEgg/LayEggMask.h"
#include "Scripts/12_Birth/BirthMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the delivery. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg {
namespace {

class BirthTest : public GameTest {
protected:
    void Admit(EColor colour) {
        // A fresh start each time lets one test admit several patients in a loop.
        Restart();
        GameData::Instance().SetCurrentMapData({EActivityKind::Birth, EAnimalKind::Parrot, colour});
        OpenScene("_birth");
        BirthMasterScene::instance->MoveToLayEgg();
        StepSeconds(2.5);
        // The scene has just been opened anew, so the pointer has to be fetched again; one kept
        // from an earlier Admit would belong to the previous scene.
        activity = &Named<LayEggActivity>("layEgg");
    }
    // The pushing stage, as the ultrasound leaves it.
    void ReadyToPush() {
        activity->eggReleaseController->PlayHandGuide(true);
        // Long enough for the hint to end and the tummy to take pushes; a shorter wait risks a
        // push that moves nothing.
        StepSeconds(3.1);
    }
    Vec2 Tummy() const { return activity->eggReleaseController->parrotStomachInput->Position(); }
    float EggY(int egg) const { return activity->eggReleaseController->eggSrs[egg]->LocalPosition().y; }

    Ref<LayEggActivity> activity;
};

TEST_F(BirthTest, ThePatientsColourComesFirstAndLast) {
    // Each row names the middle egg before the outer pair: a blue parrot lays blue, green, blue.
    for (const auto& [colour, middle, outer] :
         {std::tuple{EColor::Blue, "green", "blue"}, {EColor::Green, "blue", "green"}}) {
        Admit(colour);
        const auto& eggs = activity->eggReleaseController->eggSrs;
        EXPECT_EQ(eggs[0]->sprite->name, std::string("surgery_b_egg_") + outer);
        EXPECT_EQ(eggs[1]->sprite->name, std::string("surgery_b_egg_") + middle);
        EXPECT_EQ(eggs[2]->sprite->name, std::string("surgery_b_egg_") + outer);
    }
}

TEST_F(BirthTest, ATummyTakesPushesOnlyAfterTheHintAndMovesTheEggOnlyDownwards) {
    Admit(EColor::Blue);
    activity->eggReleaseController->PlayHandGuide(true);
    StepSeconds(1);
    // A push during the hint, downwards and a full second long, still leaves the egg at 0.
    Drag(Tummy(), Tummy() - Vec2(0, 1), 60);
    EXPECT_EQ(EggY(0), 0);
    StepSeconds(2.1);

    Press(Tummy());
    // Sideways and up: the parrot reacts to the touch, but the egg must not move.
    DragTo(Tummy() + Vec2(1, 0.5f), 60);
    EXPECT_EQ(EggY(0), 0);
    EXPECT_TRUE(activity->layAnimalSkelAnim->IsPlaying("pain_01"));
    Release();
    // A second of pushing below where the finger landed.
    Press(Tummy());
    DragTo(Tummy() - Vec2(0, 0.5f), 60);
    EXPECT_NEAR(EggY(0), -0.5f, 0.03f);
    Release();
    EXPECT_TRUE(activity->layAnimalSkelAnim->IsPlaying("idle_02"));
    EXPECT_EQ(activity->layAnimalSkelAnim->timeScale, 0.5f);
}

TEST_F(BirthTest, AFingerThatSlidesOffThePushingAreaEndsThePush) {
    Admit(EColor::Green);
    ReadyToPush();
    Press(Tummy());
    // Far below the pushing area with the finger still down, so the push has to end by itself,
    // before the Release.
    DragTo(Tummy() + Vec2(0, -6), 20);
    EXPECT_FALSE(activity->eggReleaseController->parrotStomachInput->IsClicked);
    EXPECT_FALSE(activity->eggReleaseController->pushMark->IsActive());
    Release();
}

TEST_F(BirthTest, ThreePushesFillTheBasketAndTheParrotRelaxes) {
    Admit(EColor::Blue);
    ReadyToPush();
    for (int egg = 0; egg < 3; ++egg) {
        // Taken before the push, so that the parent is checked on the very egg that was pushed.
        const Ref<GameObject> picture = &activity->eggReleaseController->eggSrs[egg]->Object();
        Press(Tummy());
        DragTo(Tummy() - Vec2(0, 1.5f), 150);
        Release();
        // The first egg gets a second more than the others to reach its place in the basket.
        StepSeconds(egg == 0 ? 3 : 2);
        EXPECT_EQ(picture->Parent(), activity->eggReleaseController->eggPoints[egg].Get()) << egg;
    }
    // Between pushes the animation runs at half speed; after the third egg it is back to normal.
    EXPECT_EQ(activity->layAnimalSkelAnim->timeScale, 1);
    EXPECT_TRUE(StepUntil([&] { return activity->layAnimalSkelAnim->IsPlaying("smile"); }, 15));
}

TEST_F(BirthTest, TheSnowClearsWithTheGelOnlyWhileTheProbeIsHeld) {
    Admit(EColor::Blue);
    UltraSonicChecker& probe = *activity->sonicChecker;
    probe.InScene();
    StepSeconds(1.2);
    // The snow and the burst are found by their place among the monitor's children, so reordering
    // those in the scene breaks this test.
    SpriteRenderer& snow = *probe.monitor->Object().Child(1).GetComponent<SpriteRenderer>();
    GameObject& burst = probe.monitor->Object().Child(3);

    const Vec2 gel = probe.coverGel->Position();
    Press(probe.Position());
    DragTo(gel + Vec2(-0.8f, 0.3f), 20);
    DragTo(gel + Vec2(0.8f, 0.3f), 20);
    const float painted = probe.coverGel->EraseProgress();
    EXPECT_GT(painted, 0.05f);
    // The snow's alpha mirrors the gel: with 0.3 of it painted, about 0.7 of the snow remains.
    EXPECT_NEAR(snow.color.a, 1 - painted, 0.02f);
    Release();
    StepSeconds(1);
    EXPECT_FALSE(burst.IsActive());
    // A second without the probe in hand changes nothing.
    EXPECT_NEAR(snow.color.a, 1 - painted, 0.02f);

    // Taken again, the probe goes on where it left off.
    Press(probe.Position());
    DragTo(gel + Vec2(-0.8f, -0.6f), 20);
    EXPECT_LT(snow.color.a, 1 - painted);
    Release();
}

// The hint makes the tummy pushable a little later; leaving before then must not reach a tummy that is gone.
TEST_F(BirthTest, BackJustAfterTheHintLeavesNothingBehind) {
    Admit(EColor::Blue);
    activity->eggReleaseController->PlayHandGuide(true);
    StepSeconds(0.5);
    OpenScene("05.ContentsSelect");
    // Half a second plus these four go well past the 3.1 that ReadyToPush waits, so anything the
    // hint left pending would come due here. No expectation follows: the test passes if the run
    // gets through.
    StepSeconds(4);
}

// The beak mask's straps are not mirrored: each has its own place, fastened and loose.
TEST_F(BirthTest, TheBeakMaskFastensEachStrapInItsOwnPlace) {
    Admit(EColor::Green);
    LayEggMask& mask = *activity->layEggMask;
    Drag(mask.Position(), Named("beak").Position(), 20);
    StepSeconds(1);
    EXPECT_EQ(mask.maskString[1]->sprite->name, "surgery_mask_line_on_parrot");
    EXPECT_THAT(mask.maskString[0]->LocalPosition(), IsNear(0.94, 0.06));
    EXPECT_THAT(mask.maskString[1]->LocalPosition(), IsNear(-1.23, 0.07));
    mask.OutScene();
    // Checked without a step in between: OutScene must loosen the straps within the call itself.
    EXPECT_EQ(mask.maskString[0]->sprite->name, "surgery_mask_line_off");
    EXPECT_THAT(mask.maskString[1]->LocalPosition(), IsNear(-1.05, 0.129));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_12_Birth::_02_LayEgg
