/*
 * Plays side ways through the drip, the bath and the drink, and checks the temperature shown along
 * the way. Each test first calls Open with the index of an activity; it loads the scene, waits,
 * and stores the activity and its lizard, on which Find and the animation checks depend. Tools are
 * moved by their tips, or an activity's method is called directly to skip earlier steps.
 */
#include "Scripts/16_Hot/01_HotRinger/HotRingerActivity.h"
#include "Scripts/16_Hot/02_HotBath/02_Icing/IcePincette.h"
#include "Scripts/16_Hot/02_HotBath/HotShower.h"
#include "Scripts/16_Hot/03_DrinkWater/WaterBottle.h"
#include "Scripts/16_Hot/HandThermometer.h"
#include "Scripts/16_Hot/HotMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways and the readings.
namespace Pomuru_Vetaria::Scripts::_16_Hot {
namespace {

class HotTest : public GameTest {
protected:
    void Open(int index) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Hot, EAnimalKind::Lizard, EColor::Grey});
        OpenScene("_hot");
        // The scene already starts in activity 0, so just the later ones need a move.
        if (index > 0) HotMasterScene::instance->MoveToActivityScene(index);
        StepSeconds(4);
        activity = HotMasterScene::instance->activitySceneList[index];
        lizard = activity->GetComponentInChildren<SkeletonAnimation>();
    }
    template <class T>
    Ref<T> Find() {
        return activity->GetComponentInChildren<T>(true);
    }
    // Moves the finger so that the tool's tip comes to the point.
    void Bring(GrabObjectBase& tool, Vec2 point) {
        Press(tool.Position());
        StepSeconds(0.3);
        DragTo(point + tool.Position() - tool.reactCollider2D->Position());
        Step(3);
    }
    // The filled part of the column, from 0 to 1, not degrees. It is looked up anew at each call.
    static float Reading() { return Named<UiImage>("column").fillAmount; }

    Ref<ActivityBase> activity;
    Ref<SkeletonAnimation> lizard;
};

TEST_F(HotTest, AFeverFillsTheGaugeAndItsTagGoesAgain) {
    Open(HotMasterScene::kDrip);
    const auto thermometer = Find<HandThermometer>();
    int ends = 0;
    thermometer->endThermometer.Add(this, [&] { ++ends; });
    Bring(*thermometer, thermometer->thermoPoint->Position());
    ASSERT_TRUE(StepUntil([] { return Reading() == 1; }));
    // The end comes about four seconds after the column is full: not yet at 3.9, but at 4.2.
    StepSeconds(3.9);
    EXPECT_EQ(ends, 0);
    StepSeconds(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Named("tag_fever").LocalScale(), IsNear(0, 0));
    // The tag has shrunk away, but the gauge itself stays inside the left edge.
    EXPECT_GT(Named("gauge").Position().x, -RealSize().x);
}

TEST_F(HotTest, OnlyPushingUpSendsTheMedicineAndItFillsTheLowerLineFirst) {
    Open(HotMasterScene::kDrip);
    const auto drip = Find<_01_HotRinger::InjectionRinger>();
    Find<_01_HotRinger::HotRingerActivity>()->StartInjectionRinger();
    ASSERT_TRUE(StepUntil([&] { return drip->stickInput->IsEnabled(); }));
    const Vec2 knob = drip->stickInput->Position();
    Press(knob);
    // Pulling down leaves the handle where it is, although the finger is now 0.4 below it.
    DragTo(knob - Vec2(0, 0.4f), 20);
    EXPECT_THAT(drip->stickInput->Position(), IsNear(knob.x, knob.y));

    // The finger merely returns to where it pressed, yet medicine flows: its upward movement
    // counts, not its height above the handle.
    DragTo(knob, 15);
    EXPECT_GT(drip->lineDownSkelAnim->Current().TrackTime(), 0.5f);
    // The upper line must not start while the lower one is still filling.
    EXPECT_EQ(drip->lineUpSkelAnim->Current().TrackTime(), 0);
    EXPECT_GT(lizard->Current().TrackTime(), 0.5f) << "each drag must not restart it";
    DragTo(knob + Vec2(0, 1), 30);
    EXPECT_GT(drip->lineUpSkelAnim->Current().TrackTime(), 0.5f);
}

TEST_F(HotTest, AHandleCaughtInItsWiggleIsNotLeftBeyondItsGoal) {
    Open(HotMasterScene::kDrip);
    const auto drip = Find<_01_HotRinger::InjectionRinger>();
    const auto handle = drip->stickInput;
    Find<_01_HotRinger::HotRingerActivity>()->StartInjectionRinger();
    ASSERT_TRUE(StepUntil([&] { return handle->IsEnabled(); }));
    const auto goal = handle->GetComponent<DelayStraightMove>()->goalPoint;
    // The goal is put so close that the wiggle alone carries the handle past it. With the handle
    // at 1.00 the goal is at 1.04, and the wait below catches it above 1.08.
    goal->SetPosition(handle->Position() + Vec2(0, 0.04f));
    ASSERT_TRUE(StepUntil([&] { return handle->Position().y > goal->Position().y + 0.04f; }));
    Press(handle->Position());
    DragTo(handle->Position() + Vec2(0, 0.5f), 20);
    // The input going off means the push was finished, although the handle was already beyond its
    // goal when it was caught.
    EXPECT_FALSE(handle->IsEnabled());
}

TEST_F(HotTest, TheTubFillsOverSeveralPressesAndTheShowerLeavesOnce) {
    Open(HotMasterScene::kBath);
    const auto shower = Find<_02_HotBath::HotShower>();
    Press(shower->Position());
    StepSeconds(3);
    Release();
    StepSeconds(2);
    // Three seconds give 0.6, so the tub fills by 0.2 a second and the two seconds without a press
    // add nothing.
    EXPECT_NEAR(Named("water_back").LocalScale().x, 0.6f, 0.02f);
    EXPECT_TRUE(lizard->IsPlaying("idle_04"));

    Press(shower->Position());
    // Two more seconds would fill the tub; the other 1.5 leave time for the lizard's joy and for
    // the shower to rise out of view. The finger is never lifted.
    StepSeconds(3.5);
    EXPECT_THAT(Named("water_back").LocalScale(), IsNear(1, 1));
    EXPECT_TRUE(lizard->IsPlaying("joy_01"));
    EXPECT_GT(shower->Position().y, RealSize().y + 2);
    EXPECT_FLOAT_EQ(Reading(), 0.585f);
}

TEST_F(HotTest, ACubeStaysInTheTongsOffTheTubAndEachTakesAPlaceOfItsOwn) {
    Open(HotMasterScene::kBath);
    const auto tongs = Find<_02_HotBath::_02_Icing::IcePincette>();
    tongs->iceBox->BoxIn();
    StepSeconds(1);
    for (int cube = 1; cube <= 5; ++cube) {
        EXPECT_FALSE(tongs->endObject);
        // The cube is looked up again in each round, since the one before has left the box.
        Bring(*tongs, tongs->iceBox->GetComponentInChildren<_02_HotBath::_02_Icing::BathIce>()->Position());
        Release();
        // Let go over the box, the cube must still hang in the tongs.
        ASSERT_EQ(tongs->grabPoint->ChildCount(), 1);
        // The same point in all five rounds, so the separate places below are chosen by the game
        // and not by the finger.
        Bring(*tongs, {-2, -1});
        Release();
        StepSeconds(0.6);
    }
    EXPECT_TRUE(tongs->endObject);
    for (int place = 1; place <= 5; ++place) EXPECT_EQ(Named(fmt::format("place_{}", place)).ChildCount(), 1);
    StepSeconds(2);
    EXPECT_THAT(Named("tub").LocalScale(), IsNear(1, 1));
    EXPECT_FLOAT_EQ(Reading(), 0.25f);
}

TEST_F(HotTest, TheDryerFacesTheLizardAndCountsOnlyWhileHeld) {
    Open(HotMasterScene::kBath);
    const auto dryer = Find<_02_HotBath::_03_Dryer::HotDryer>();
    // Skips the cubes and starts the drying directly.
    Find<_02_HotBath::HotBathActivity>()->EndDropIce();
    StepSeconds(7);
    Press(dryer->Position());
    DragTo({2.5f, 0});
    StepSeconds(2.6);
    EXPECT_TRUE(lizard->IsPlaying("dry_right"));
    Release();
    // A far longer pause than the hold before it: the lizard turns cold, and the drop must not
    // have dried any further.
    StepSeconds(8);
    EXPECT_TRUE(lizard->IsPlaying("cold"));
    EXPECT_NEAR(lizard->SlotAlpha("drop_1_2"), 0.7f, 0.01f);

    Press(dryer->Position());
    DragTo({-2.5f, 0});
    StepSeconds(2);
    EXPECT_TRUE(lizard->IsPlaying("dry_left"));
    // On the left side the dryer's picture is mirrored, so that it still faces the lizard.
    EXPECT_EQ(dryer->Object().Child(0).LocalScale().x, -1);
    EXPECT_NEAR(lizard->SlotAlpha("drop_4"), 0.4f, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return dryer->endObject; }, 2));
    StepSeconds(0.5);
    EXPECT_TRUE(lizard->IsPlaying("idle_04"));
    ASSERT_TRUE(StepUntil([] { return HotMasterScene::instance->IsMovingToActivity(); }, 4));
    EXPECT_FLOAT_EQ(Reading(), 0.34f);
}

TEST_F(HotTest, AMissedBottleGoesBackAndAfterTheDrinkTheLizardReadsWell) {
    Open(HotMasterScene::kDrink);
    const auto bottle = Find<_03_DrinkWater::WaterBottle>();
    const Vec2 inHand = bottle->Position();
    Drag(inHand, {-4.5f, 2}, 30);
    StepSeconds(1.5);
    EXPECT_THAT(bottle->Position(), IsNear(inHand.x, inHand.y));
    // The guide line is invisible again once the bottle is back.
    EXPECT_EQ(bottle->guideLine->color.a, 0);

    Drag(inHand, bottle->guideLine->Position());
    ASSERT_TRUE(StepUntil([] { return Named("gauge").Position().x > -RealSize().x; }));
    EXPECT_FLOAT_EQ(Reading(), 0.26f);
    // The top of the bottle is below the lower edge, so no part of it is still in view.
    EXPECT_LT(bottle->GetComponentInChildren<Renderer>()->Bounds().max.y, -RealSize().y);

    StepSeconds(1);
    const auto thermometer = Find<HandThermometer>();
    Bring(*thermometer, thermometer->thermoPoint->Position());
    ASSERT_TRUE(StepUntil([&] { return lizard->IsPlaying("happy"); }));
    // The same thermometer that filled the column for a fever now stops at 0.42.
    EXPECT_FLOAT_EQ(Reading(), 0.42f);
    EXPECT_THAT(Named("tag_well").LocalScale(), IsNear(1, 1));
    // Here the gauge has left past the left edge while the tag stays, the reverse of the fever's
    // reading.
    EXPECT_LT(Named("gauge").Position().x, -RealSize().x);
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_16_Hot
