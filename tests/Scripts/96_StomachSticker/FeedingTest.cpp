/*
 * Offers foods to the patient from the rolling bar and checks the eaten count, the bar's standing
 * and rolling, and the hint's timing. Googletest builds a new fixture for each test, so each
 * begins with a freshly opened scene. A test waits for the bar to roll, presses a food, which
 * stops the bar, and drops it on or beside the mouth. The food is then eaten or given back, and
 * the bar has to roll again before the next choice.
 */
#include "Scripts/96_StomachSticker/RollingStickerBar.h"
#include "Scripts/96_StomachSticker/StomachEatActivity.h"
#include "Scripts/96_StomachSticker/StomachFood.h"
#include "Support/GameTest.h"

// The playtest only ever gives good foods. These are the bad ones, the misses, the hint and the end.
namespace Pomuru_Vetaria::Scripts::_96_StomachSticker {
namespace {

class FeedingTest : public GameTest {
protected:
    FeedingTest() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Stomach, EAnimalKind::Labrador, EColor::Yellow});
        OpenScene("96.StomachSticker");
        Step();
        activity = &Named<StomachEatActivity>("eat");
        bar = &Named<RollingStickerBar>("bar");
    }
    static bool CanTake(const StomachFood& food) { return food.GetComponent<UserInput>()->IsEnabled(); }
    // Waits until a food of that word is well inside the window.
    Ref<StomachFood> Coming(const std::string& word) {
        // Stays empty if no such food comes within 20 seconds, so the caller has to check the
        // result. If several match in one frame, the last in the bar's order is taken.
        Ref<StomachFood> found;
        StepUntil(
            [&] {
                for (const Ref<StomachFood>& food : bar->Foods()) {
                    // Accepts heights from -2.0 to 1.6: at -1.9 the sum is 1.7 and passes, at 1.7
                    // it is 1.9 and fails. The leading test skips entries whose food is gone.
                    const bool inside = food && std::abs(food->Object().LocalPosition().y + 0.2f) < 1.8f;
                    if (inside && food->FoodWord() == word && CanTake(*food) && bar->IsRolling()) found = food;
                }
                return bool(found);
            },
            20);
        return found;
    }
    // Waits until the bar rolls again, when the child may choose the next food.
    void UntilRolling() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return bar->IsRolling(); }, 5));
    }

    StomachEatActivity* activity = nullptr;
    RollingStickerBar* bar = nullptr;
};

TEST_F(FeedingTest, BadFoodsAndMissesGoBackAndOnlyTheThirdGoodFoodEndsIt) {
    struct Offer {
        std::string word;
        bool toMouth;
        int eatenAfter;
    };
    // `eatenAfter` is the total once the offer is over, and an offer counts as good when it raises
    // that total. Carrot goes from 0 to 1 and is eaten; onion leaves 1 at 1 and is refused; meat
    // is dropped above the mouth and also changes nothing.
    const Offer offers[] = {
        {"choco", true, 0}, {"meat", false, 0}, {"grape", true, 0},  {"carrot", true, 1},
        {"onion", true, 1}, {"candy", true, 1}, {"salmon", true, 2}, {"cabbage", true, 3},
    };
    const Vec2 mouth = Named("mouth").Position();
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.word);
        const Ref<StomachFood> food = Coming(offer.word);
        ASSERT_TRUE(food);
        const int before = activity->EatCount();
        Press(food->Position());
        // Read after the press, when the bar already stands, so that it is the exact height to
        // which a refused food must return.
        const Vec2 picked = food->Object().LocalPosition();
        EXPECT_FALSE(bar->IsRolling()) << "the bar stands while a food is held";
        DragTo(offer.toMouth ? Named("mouth").Position() : mouth + Vec2(0, 2.5f), 20);
        Release();
        StepSeconds(0.2);
        const bool good = offer.eatenAfter > before;
        EXPECT_EQ(activity->EatCount(), offer.eatenAfter);
        if (offer.toMouth && !good) {
            EXPECT_TRUE(activity->eatAnimal->IsPlaying("game07_stomach/sad")) << "the patient turns away";
        }
        // The third good food ends the stage, so there is no further rolling to wait for.
        if (offer.eatenAfter == StomachEatActivity::kFoodsToEat) break;
        UntilRolling();
        if (!good) {
            EXPECT_TRUE(food) << "a food given back is the same food";
            EXPECT_NEAR(food->Object().LocalPosition().y, picked.y, 0.05f) << "back where it was taken";
        } else {
            // The Ref itself turns false when its food is destroyed, which tells an eaten food
            // from one given back.
            EXPECT_FALSE(food) << "an eaten food is gone, and a copy waits at the bottom";
        }
    }
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == GameData::Ending; }, 8));
}

TEST_F(FeedingTest, TheHintPulsesAfterFourSecondsAndNeverInTheHand) {
    UntilRolling();
    StepSeconds(5);
    const Ref<StomachFood> guided = bar->Foods().at(RollingStickerBar::kGuidedFood);
    ASSERT_TRUE(guided && CanTake(*guided));
    Press(guided->Position());
    StepSeconds(0.5);
    // A held food may have a scale of its own, so it is compared with this value and the others
    // with 1.
    const float held = guided->Object().LocalScale().x;
    // A hint made before the press would still come, on this food or on another one.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step();
        for (const Ref<StomachFood>& food : bar->Foods()) {
            ASSERT_FLOAT_EQ(food->Object().LocalScale().x, food == guided ? held : 1) << "no hint, frame " << frame;
        }
    }
    DragTo(Named("mouth").Position() + Vec2(0, 2.5f), 10);
    Release();
    UntilRolling();

    // Given back, the hint comes again four seconds later, on whichever food is third now.
    const auto pulsing = [&] {
        // Looked up anew at each step, because the bar moves on and another food can take this
        // index.
        const Ref<StomachFood> third = bar->Foods().at(RollingStickerBar::kGuidedFood);
        return third && third->Object().LocalScale().x > 1.01f;
    };
    EXPECT_FALSE(StepUntil(pulsing, 3.5));
    // Together the two waits place the first visible pulse between 3.5 and 5 seconds after the bar
    // rolls again.
    EXPECT_TRUE(StepUntil(pulsing, 1.5));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_96_StomachSticker
