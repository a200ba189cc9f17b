/*
 * Watches the hand of each guide prefab over simulated time, to see that it moves, repeats only
 * when told to loop, and rests once its object is switched off.
 */
#include "Module/HandsGuide/Scripts/HandsGuide.h"

#include "Support/GameTest.h"

namespace Brelo::Module::HandsGuide::Scripts {
namespace {

using Hints = GameTest;

TEST_F(Hints, TheDragHintRepeatsItsWayAndStopsWithItsObject) {
    OpenObjects("- {use: HandsGuide/Drag, HandsGuideDrag: {loopInterval: 3}}");
    const SpriteRenderer& hand = Named<SpriteRenderer>("hand");
    StepSeconds(0.5);
    // Switched off half a second in, the hand must still stand at its starting point three seconds
    // later.
    Named("Drag").SetActive(false);
    StepSeconds(3);
    EXPECT_THAT(hand.Position(), IsNear(-1.5, 0));

    Named("Drag").SetActive(true);
    // The first round needs one second more before the hand presses. Counted from switching on,
    // the checks fall at 1.5, 5.5, 6.1 and 10.1 seconds.
    for (const double wait : {1.0, 0.0}) {
        StepSeconds(wait + 0.5);
        EXPECT_EQ(hand.sprite->name, "pressing");
        EXPECT_THAT(hand.Position(), IsNear(-1.5, 0));
        StepSeconds(4);
        EXPECT_THAT(hand.Position(), IsNear(1.5, 0));
        EXPECT_EQ(hand.color.a, 0);
        StepSeconds(0.1);
    }
}

TEST_F(Hints, EachKindActsLoopingOrOnceAndALoopEndsWhenSwitchedOff) {
    for (const std::string kind : {"Drag", "DragTwoSide", "Touch", "Hold", "Circle", "AllSide"}) {
        for (const bool loop : {false, true}) {
            SCOPED_TRACE(kind);
            // Doubled braces are literal ones for fmt, so Drag with loop gives {use:
            // HandsGuide/Drag, HandsGuideDrag: {loop: true}}.
            OpenObjects(fmt::format("- {{use: HandsGuide/{0}, HandsGuide{0}: {{loop: {1}}}}}", kind, loop));
            const SpriteRenderer& hand = Named<SpriteRenderer>("hand");
            // A change of either position or sprite counts as acting.
            const auto pose = [&] { return std::pair(hand.Position(), hand.sprite); };
            const auto changes = [&] {
                const auto before = pose();
                return StepUntil([&] { return pose() != before; }, 6);
            };
            EXPECT_TRUE(changes());
            // Ten seconds let a single showing finish, so a change seen after them means a loop.
            StepSeconds(10);
            EXPECT_EQ(changes(), loop);
            Named(kind).SetActive(false);
            StepSeconds(1);
            EXPECT_FALSE(changes());
        }
    }
}

}  // namespace
}  // namespace Brelo::Module::HandsGuide::Scripts
