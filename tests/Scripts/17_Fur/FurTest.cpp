/*
 * Drives the fur department's scene with simulated presses, drags and steps of game time, and
 * checks what happens on wrong drops, repeated contacts and badly timed taps. A test first calls
 * Open, which loads the scene and stores the activity that the search helpers look through, so
 * they have nothing to search before it. Reactions take frames to show, so inputs are followed by
 * a fixed wait or by StepUntil before the result is read. The scratcher tests get their opened
 * scene from SetUp and begin once the scratcher can be touched.
 */
#include "Scripts/17_Fur/01_Fur/FurActivity.h"
#include "Scripts/17_Fur/01_Fur/FurOint.h"
#include "Scripts/17_Fur/01_Fur/FurPadBundle.h"
#include "Scripts/17_Fur/01_Fur/NeckCollar.h"
#include "Scripts/17_Fur/02_FurHotel/02_Scratcher/FurScratcher.h"
#include "Scripts/17_Fur/02_FurHotel/FurHotelActivity.h"
#include "Scripts/17_Fur/03_RemoveFurPad/RemoveFurPadActivity.h"
#include "Scripts/17_Fur/FurMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_17_Fur {
namespace {

using _01_Fur::FurHurtPoint;

class FurTest : public GameTest {
protected:
    // The guest is set before the scene opens, so the scene starts with the grey rabbit as its
    // current data. Index 0 needs no move, being the activity the scene is left in after loading.
    void Open(int index) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Fur, EAnimalKind::Rabbit, EColor::Grey});
        OpenScene("_fur");
        if (index > 0) FurMasterScene::instance->MoveToActivityScene(index);
        StepSeconds(4);
        activity = FurMasterScene::instance->activitySceneList[index];
    }
    template <class T>
    Ref<T> Find() {
        return activity->GetComponentInChildren<T>(true);
    }
    template <class T>
    std::vector<Ref<T>> FindAll() {
        return activity->Object().GetComponentsInChildren<T>(true);
    }
    // Presses at the tool's own position and waits 0.3 seconds before dragging. Only three frames
    // pass after the release, so the caller sees the state just after the drop; one who needs the
    // tool back in place must wait for its input to be enabled again.
    void DropOn(GrabObjectBase& tool, Vec2 point) {
        Press(tool.Position());
        StepSeconds(0.3);
        DragTo(point);
        Release();
        Step(3);
    }
    Ref<SkeletonAnimation> Rabbit() {
        // The treatment and the hotel have rabbits of different types, so the first is tried and
        // the second is the fallback. The fallback is used without a null check: call this only in
        // an activity that holds one of the two.
        const Ref<SkeletonAnimation> rabbit =
            Find<_01_Fur::FurRabbit>() ? Find<_01_Fur::FurRabbit>()->GetComponent<SkeletonAnimation>() : nullptr;
        return rabbit ? rabbit : Find<_02_FurHotel::FurHotelRabbit>()->GetComponent<SkeletonAnimation>();
    }

    Ref<ActivityBase> activity;
};

TEST_F(FurTest, TheCollarGoesBackUnlessItLandsOnTheRabbitAndThenTheRabbitTakesNoMore) {
    Open(FurMasterScene::kTreatment);
    const auto collar = Find<_01_Fur::NeckCollar>();
    ASSERT_TRUE(StepUntil([&] { return collar->grabInput->IsEnabled(); }, 3));
    DropOn(*collar, {-4, 2.5f});
    // The input comes back on only when the collar can be taken again, so this wait covers the
    // whole way back.
    ASSERT_TRUE(StepUntil([&] { return collar->grabInput->IsEnabled(); }));
    EXPECT_TRUE(Rabbit()->IsPlaying("idle_01"));

    // The target is 1.6 above the rabbit's own position, since a drop is judged by where the
    // collar lands on the body.
    DropOn(*collar, Rabbit()->Position() + Vec2(0, 1.6f));
    EXPECT_FALSE(collar->Object().IsActive());
    EXPECT_TRUE(Rabbit()->IsPlaying("idle_02"));
    EXPECT_FALSE(Rabbit()->GetComponent<Collider>()->IsEnabled());
}

TEST_F(FurTest, EachSoreTakesOneDabAndTheSixthBringsThePadsFromTheTopDown) {
    Open(FurMasterScene::kTreatment);
    // Puts the collar on directly, without the drag, so that the treatment goes on to the tube.
    Find<_01_Fur::FurRabbit>()->SetNeckCollar();
    const auto tube = Find<_01_Fur::FurOint>();
    ASSERT_TRUE(StepUntil([&] { return tube->IsRunning() && tube->grabInput->IsEnabled(); }));
    const auto sores = FindAll<FurHurtPoint>();
    ASSERT_EQ(sores.size(), 6u);

    // Offset from the tube's position to its contact collider. Subtracting it from a sore brings
    // the tip there instead of the tube's origin: with an offset of (0.5, -1) and a sore at (2,
    // 0), the tube is dragged to (1.5, 1). It is worked out anew at each call.
    const auto tip = [&] { return tube->reactCollider2D->Position() - tube->Position(); };
    Press(tube->Position());
    StepSeconds(0.3);
    // Twice over the five low sores, and the ear's last: each counts once, and only the sixth ends the step.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < 5; ++i) DragTo(sores[i]->Position() - tip(), 12);
    }
    // Ten contacts over five sores give five dabs, and the tube is still held, so the step has not
    // ended.
    EXPECT_EQ(tube->GelCount(), 5);
    EXPECT_TRUE(tube->grabInput->IsClicked);
    DragTo(sores[5]->Position() - tip(), 12);
    Release();
    EXPECT_EQ(tube->GelCount(), 6);

    const auto bundle = Find<_01_Fur::FurPadBundle>();
    ASSERT_TRUE(StepUntil([&] { return bundle && bundle->Pads().size() == 6; }));
    // The last pad in the list is the top one, so the current index starts at 5 and counts down as
    // pads are used.
    const auto top = bundle->Pads().back();
    ASSERT_TRUE(StepUntil([&] { return top->grabInput->IsEnabled(); }));
    for (const auto& pad : bundle->Pads()) {
        EXPECT_EQ(pad->grabInput->IsEnabled(), pad == top) << "only the top pad can be taken";
    }
    // A pad dropped off the sores jumps back to its own height in the stack.
    const float height = top->LocalPosition().y;
    DropOn(*top, {-5, 2.5f});
    ASSERT_TRUE(StepUntil([&] { return top->grabInput->IsEnabled(); }));
    EXPECT_NEAR(top->LocalPosition().y, height, 1e-3f);
    // A missed drop uses up no pad: the index stays at 5 and the same pad is offered again.
    EXPECT_EQ(bundle->CurrentPadIndex(), 5);

    DropOn(*top, sores[2]->Position());
    EXPECT_FALSE(sores[2]->Object().IsActive());
    // The attachment follows the sore and not the pad: pad 5 dropped on sore 2 shows "pad_2".
    EXPECT_EQ(Rabbit()->Attachment("pad_2"), "pad_2");
    EXPECT_EQ(bundle->CurrentPadIndex(), 4);
    EXPECT_TRUE(bundle->Pads()[4]->grabInput->IsEnabled());
}

TEST_F(FurTest, APeeledPadLeavesTheRabbitAtOnceAndHoldsTheOthersUntilItIsBinned) {
    Open(FurMasterScene::kRemovePad);
    const auto rabbit = Find<_03_RemoveFurPad::RemoveFurPadRabbit>();
    const auto& pads = rabbit->Pads();
    ASSERT_EQ(pads.size(), 6u);
    const auto skeleton = rabbit->GetComponent<SkeletonAnimation>();
    const GameObject& hint = Named("pointer");
    // The hint comes as the pads can be taken, and stays where it was put while the ears and feet sway.
    ASSERT_TRUE(StepUntil([&] { return hint.IsActive(); }));
    EXPECT_TRUE(pads[0]->grabInput->IsEnabled());
    // The hint may stand by whichever pad it likes, so one match is enough: within 0.3 of a point
    // 0.3 right of and 0.3 above that pad.
    const bool onAPad = std::ranges::any_of(
        pads, [&](const auto& pad) { return distance(hint.Position(), pad->Position() + Vec2(0.3f, 0.3f)) < 0.3f; });
    EXPECT_TRUE(onAPad) << "the hand points just beside a pad";

    // The point is away from the bin. The pad's attachment is gone from the skeleton already,
    // while the loose pad stays the only one that can be taken, so a second cannot be peeled
    // meanwhile.
    DropOn(*pads[3], {2, 2});
    EXPECT_EQ(skeleton->Attachment("pad_3"), "");
    EXPECT_FALSE(hint.IsActive());
    for (const auto& pad : pads) EXPECT_EQ(pad->grabInput->IsEnabled(), pad == pads[3]);

    DropOn(*pads[3], Find<TrashBox>()->Position() + Vec2(0, 0.4f));
    StepSeconds(1);
    EXPECT_TRUE(pads[3]->bInTrashBox);
    EXPECT_FALSE(pads[3]->grabInput->IsEnabled());
    EXPECT_TRUE(pads[0]->grabInput->IsEnabled());
    // Binning pad 3 clears only its own attachment; pad 0 is still on the rabbit.
    EXPECT_EQ(skeleton->Attachment("pad_0"), "pad_0");
}

TEST_F(FurTest, NoToyCanBeTappedWhileTheRabbitIsOnItsWay) {
    Open(FurMasterScene::kHotel);
    const auto controller = Find<_02_FurHotel::_03_ToyRope::FurToyRopeController>();
    Find<_02_FurHotel::FurHotelActivity>()->StartToyRope();
    ASSERT_TRUE(StepUntil([&] { return controller->Toys()[0]->IsTouchable(); }));
    // Starts the jump directly, as a tap on toy 1 would need the touch that this test is about.
    controller->JumpRoutine(controller->Toys()[1]->BitePosition(), controller->Toys()[1]->Object());
    Step(2);
    for (const auto& toy : controller->Toys()) EXPECT_FALSE(toy->IsTouchable());
    // The gauge has counted the jump two frames in, well before the toys can be touched again.
    EXPECT_EQ(controller->gauge->gaugeCount, 1);
    ASSERT_TRUE(StepUntil([&] { return controller->Toys()[0]->IsTouchable(); }, 6));
    for (const auto& toy : controller->Toys()) EXPECT_TRUE(toy->IsTouchable());
}

class ScratcherTest : public FurTest {
protected:
    // The base set-up must run before Open. InScene starts the scratcher's entrance, and taps
    // count for nothing until its input is enabled, hence the wait at the end.
    void SetUp() override {
        FurTest::SetUp();
        Open(FurMasterScene::kHotel);
        scratcher = Find<_02_FurHotel::_02_Scratcher::FurScratcher>();
        scratcher->InScene();
        ASSERT_TRUE(StepUntil([&] { return scratcher->GetComponent<UserInput>()->IsEnabled(); }));
    }
    float WheelSpeed() { return scratcher->GetComponent<SkeletonAnimation>()->timeScale; }
    // The 0.25 seconds keep taps apart, yet are short enough for the run to go on; a pause of over
    // a second ends it.
    void TapScratcher() {
        Tap(scratcher->GetComponent<Collider>()->Bounds().Center());
        StepSeconds(0.25);
    }

    Ref<_02_FurHotel::_02_Scratcher::FurScratcher> scratcher;
};

TEST_F(ScratcherTest, QuickTapsSpeedItUpAndAPauseStartsTheRunAgain) {
    struct Case {
        int taps;
        float speed;
    };
    // The cases share one run and must stay in rising order, as the count is never reset between
    // them. Taps repeat until the scratcher has counted enough, so an ignored one does no harm.
    // Going from 4 to 5 takes one more counted tap and lifts the speed from 1 to 1.5, which holds
    // up to 9; the tenth makes it 2.
    for (const Case& expected : {Case{1, 1}, Case{4, 1}, Case{5, 1.5f}, Case{9, 1.5f}, Case{10, 2}}) {
        while (scratcher->StackTouch() < expected.taps) TapScratcher();
        EXPECT_FLOAT_EQ(WheelSpeed(), expected.speed) << expected.taps << " taps";
    }
    EXPECT_TRUE(Rabbit()->IsPlaying("play_02"));
    // Comes on top of the 0.25 seconds already waited after the last tap, so the pause is about
    // 1.55 seconds.
    StepSeconds(1.3);
    EXPECT_EQ(scratcher->StackTouch(), 0);
    EXPECT_FLOAT_EQ(WheelSpeed(), 0);
    EXPECT_TRUE(Rabbit()->IsPlaying("idle_04"));
    TapScratcher();
    EXPECT_EQ(scratcher->StackTouch(), 1);
    // A new run begins with "play_01" again, although the last one had reached "play_02".
    EXPECT_TRUE(Rabbit()->IsPlaying("play_01"));
}

// A press within the blocking moment is not counted, but its release still schedules a stop; a hold past the first
// stop then releases onto a run whose rabbit track is already gone.
TEST_F(ScratcherTest, ATapHeldPastTheStopOfAnEarlierOneEndsQuietly) {
    const Vec2 middle = scratcher->GetComponent<Collider>()->Bounds().Center();
    Tap(middle);
    // No step stands between the tap and this press, which is what puts the press inside the
    // blocking moment. The hold of 1.5 seconds then outlasts the stop scheduled by the tap.
    Press(middle);
    StepSeconds(1.5);
    Release();
    StepSeconds(1.5);
    EXPECT_EQ(scratcher->StackTouch(), 0);
    EXPECT_TRUE(Rabbit()->IsPlaying("idle_04"));
    // Two presses and two releases leave the gauge at one.
    EXPECT_EQ(Find<Gauge>()->gaugeCount, 1);
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_17_Fur
