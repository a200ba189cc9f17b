/*
 * Plays the hatching scene by finger and stepped clock, then checks the state it leaves on eggs,
 * spray, lamps and activity. Open has to come first in a test: it restarts the game and sets the
 * patient before the scene loads, and only then finds the activity. Eggs go from their places to
 * the seats, are sprayed, lit and at last tapped. The lamp and hatching tests call the scene's own
 * methods to begin at their stage.
 */
#include "Scripts/95_EggBirth/01_SortEgg/EggSeat.h"
#include "Scripts/95_EggBirth/02_Spray/EggSpray.h"
#include "Scripts/95_EggBirth/EggBirthActivity.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the hatching. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_95_EggBirth {
namespace {

using _01_SortEgg::BirthEgg;
using _03_Lighting::EggLighting;

class EggBirthTest : public GameTest {
protected:
    void Open(EColor colour = EColor::Blue) {
        Restart();
        GameData::Instance().SetCurrentMapData({EActivityKind::Birth, EAnimalKind::Parrot, colour});
        OpenScene("95.EggBirth");
        Step();
        activity = &Named<EggBirthActivity>("hatching");
    }
    // Finds the egg as the first child of its place, so this works only while the egg hangs there.
    // Tests that seat eggs take their references beforehand.
    BirthEgg& Egg(int place) { return *Named("place" + std::to_string(place)).Child(0).GetComponent<BirthEgg>(); }
    Vec2 Shell(int place) { return Egg(place).Object().Child(0).Position(); }
    Vec2 Seat(int seat) { return Named("seat" + std::to_string(seat)).Position() + Vec2(0, 0.5f); }
    void SeatAll() {
        // Egg and seat get the same 0.8 offset, so it cancels out: the finger holds the egg above
        // its origin, and the origin still lands on the seat point.
        for (int i = 0; i < 3; ++i) Drag(Egg(i).Position() + Vec2(0, 0.8f), Seat(i) + Vec2(0, 0.8f), 20);
    }
    // Lowers the lamp by the finger, `by` units.
    void Pull(EggLighting& lamp, float by, bool release = true) {
        Press(lamp.Position());
        DragTo(lamp.Position() - Vec2(0, by), 20);
        // With `release` false the finger stays down, and a later DragTo continues the same pull.
        if (release) Release();
    }

    Ref<EggBirthActivity> activity;
};

TEST_F(EggBirthTest, ThePatientsColourComesFirstAndLast) {
    // For a blue patient eggs 0 and 2 wear egg_blue and the baby in egg 1 wears baby_green; a
    // green patient swaps the two colours.
    for (const auto& [colour, middle, outer] :
         {std::tuple{EColor::Blue, "green", "blue"}, {EColor::Green, "blue", "green"}}) {
        Open(colour);
        EXPECT_EQ(Egg(0).Object().Child(0).GetComponent<SkeletonAnimation>()->skin, std::string("egg_") + outer);
        EXPECT_EQ(Egg(1).Object().Child(1).GetComponent<SkeletonAnimation>()->skin, std::string("baby_") + middle);
        EXPECT_EQ(Egg(2).Object().Child(0).GetComponent<SkeletonAnimation>()->skin, std::string("egg_") + outer);
    }
}

TEST_F(EggBirthTest, AnEggTakenAsTheBasketArrivesOrDroppedOnATakenSeatGoesBack) {
    Open();
    BirthEgg& first = Egg(0);
    BirthEgg& second = Egg(1);
    // The basket is still sliding in, and has no pulse yet.
    StepSeconds(0.4);
    Drag(first.Position() + Vec2(0, 0.8f), {0, 2}, 10);
    StepSeconds(1.5);
    EXPECT_FALSE(first.OnSeat());
    EXPECT_EQ(first.Object().Parent(), &Named("place0"));
    EXPECT_NEAR(first.Object().LocalScale().x, 0.7857143f, 1e-4f);
    // It lies in its place, although the basket was still on its way when it was taken.
    EXPECT_NEAR(distance(first.Position(), Named("place0").Position()), 0, 0.01f);

    // Back in its place the middle egg covers its right side.
    Drag(first.Position() + Vec2(-0.6f, 0.8f), Seat(0) + Vec2(0, 0.8f), 20);
    // This must hold before the second egg is dropped, or the second would meet a free seat and
    // its refusal would prove nothing.
    ASSERT_TRUE(first.OnSeat());
    Drag(second.Position() + Vec2(0, 0.8f), Seat(0) + Vec2(0, 0.8f), 20);
    StepSeconds(1);
    EXPECT_FALSE(second.OnSeat());
    EXPECT_EQ(second.Object().Parent(), &Named("place1"));
}

TEST_F(EggBirthTest, AnEggIsWetAfterTwoSecondsOfSprayInAllAndOnlyWhileTheSprayIsHeld) {
    Open();
    StepSeconds(1.5);
    BirthEgg* eggs[] = {&Egg(0), &Egg(1), &Egg(2)};
    SeatAll();
    StepSeconds(2);
    _02_Spray::EggSpray& spray = Named<_02_Spray::EggSpray>("spray");
    const auto mistAt = [&] { return spray.reactCollider2D->Position(); };
    const auto water = [&](BirthEgg& egg) { return egg.Object().Child(2).GetComponent<SkeletonAnimation>()->color.a; };

    const Vec2 target = eggs[0]->bodyCollider2D->Bounds().Center();
    Press(spray.Position());
    // The finger moves the spray, but the mist's collider does the wetting. Adding target minus
    // mist to the finger's goal puts the mist, not the spray's origin, on the egg.
    DragTo(spray.Position() + target - mistAt(), 10);
    StepSeconds(1.2);
    Release();
    const float halfWet = water(*eggs[0]);
    // If the water's alpha rises evenly to 0.9 over two seconds, 1.2 seconds give 0.54, inside the
    // allowed 0.38 to 0.62.
    EXPECT_NEAR(halfWet, 0.5f, 0.12f);
    // Let go over the egg, the spray wets nothing.
    StepSeconds(1.5);
    EXPECT_EQ(water(*eggs[0]), halfWet);

    Press(spray.Position());
    // The earlier 1.2 seconds still count, so this second brings the total to 2.2, past the two
    // that are needed, and the alpha stops at 0.9.
    StepSeconds(1);
    Release();
    EXPECT_FLOAT_EQ(water(*eggs[0]), 0.9f);
}

// Whatever order the lamps are finished in, and even with the last one in the hand as another settles, the guide
// never looks for a lamp among none.
TEST_F(EggBirthTest, TheLampsGoOnWhileOneIsHeldAndTheGuideStopsWithTheLast) {
    Open();
    activity->ReadyToEggLighting();
    StepSeconds(3);
    EggLighting& first = Named<EggLighting>("lamp0");
    EggLighting& second = Named<EggLighting>("lamp1");
    EggLighting& third = Named<EggLighting>("lamp2");

    const Vec2 before = first.Position();
    Press(before);
    DragTo(before + Vec2(2, 1), 20);
    // A drag up and to the side must leave the lamp where it hangs.
    EXPECT_THAT(first.Position(), IsNear(before.x, before.y));
    Release();

    Pull(first, 2.2f);
    Pull(second, 2.2f);
    // The third lamp stays in the hand while the second settles; the further 1.5 then finishes it
    // within the same press.
    Pull(third, 1, false);
    StepSeconds(0.6);
    DragTo(third.Position() - Vec2(0, 1.5f), 10);
    Release();
    StepSeconds(1);
    EXPECT_TRUE(first.IsOn() && second.IsOn() && third.IsOn());
    EXPECT_TRUE(activity->eggLightings.empty());
    EXPECT_NEAR(activity->backLighting->color.a, 0.6f, 1e-3f);
    activity->ControlLightingGuide(true);
    // No expectation follows. Running eight seconds with the guide on and the lamp list empty is
    // itself the check.
    StepSeconds(8);
}

TEST_F(EggBirthTest, EachEggHatchesAtItsThirdTapAndTheStageEndsWithTheLast) {
    Open();
    StepSeconds(1.5);
    BirthEgg* eggs[] = {&Egg(0), &Egg(1), &Egg(2)};
    SeatAll();
    // Skips the spray and the lamps by putting each seated egg straight into its hatching state.
    for (BirthEgg* egg : eggs) {
        egg->ReadyToSpray();
        egg->StartBirthEgg();
    }
    BirthEgg& egg = *eggs[1];
    const Vec2 middle = egg.bodyCollider2D->Bounds().Center();
    Tap(middle);
    Tap(middle);
    EXPECT_EQ(egg.BreakCount(), 2);
    EXPECT_TRUE(egg.grabInput->IsEnabled());
    Tap(middle);
    EXPECT_FALSE(egg.grabInput->IsEnabled());
    // A fourth tap on the hatched egg must not raise the count above 3.
    Tap(middle);
    EXPECT_EQ(egg.BreakCount(), 3);

    for (BirthEgg* other : {eggs[0], eggs[2]}) {
        for (int tap = 0; tap < 3; ++tap) Tap(other->bodyCollider2D->Bounds().Center());
    }
    EXPECT_TRUE(StepUntil([] { return UISetter::IsOnMoveScene(); }, 4));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_95_EggBirth
