#include "Engine/Skeleton/BoneFollower.h"
#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/BubbleCollider.h"
#include "Scripts/18_Hoteling/02_Bath/01_ShowerBall/HotelShowerBall.h"
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/BubbleSpawnerController.h"
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubble.h"
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/PopBubbleSpawner.h"
#include "Scripts/18_Hoteling/02_Bath/03_Shower/HotelShower.h"
#include "Scripts/18_Hoteling/02_Bath/04_Dryer/HotelDryer.h"
#include "Scripts/18_Hoteling/03_Care/HotelCareActivity.h"
#include "Scripts/18_Hoteling/03_Care/HotelSnack.h"
#include "Scripts/18_Hoteling/HotellingMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the stay. These are the side ways and the counts.
namespace Pomuru_Vetaria::Scripts::_18_Hoteling {
namespace {

using _02_Bath::HotelBathActivity;
using _02_Bath::_01_ShowerBall::BubbleCollider;
using Side = _02_Bath::_04_Dryer::EHotelDryerSide;

class HotelStayTest : public GameTest {
protected:
    void Open(int index, EAnimalKind kind = EAnimalKind::Labrador, EColor color = EColor::Brown) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Hotel, kind, color});
        OpenScene("_Hoteling");
        // The room takes the atlas of the activity that is current at its first frame.
        Step();
        if (index > 0) HotellingMasterScene::instance->MoveToActivityScene(index);
        StepSeconds(3);
        activity = HotellingMasterScene::instance->activitySceneList[index];
    }
    template <class T>
    Ref<T> Find() {
        return activity->GetComponentInChildren<T>(true);
    }
    Ref<HotelBathActivity> Bath() { return activity->GetComponent<HotelBathActivity>(); }
    int Foamed() {
        return static_cast<int>(
            std::ranges::count_if(Bath()->Bubbles(), [](const auto& one) { return one->IsFoamed(); }));
    }
    // Holds the tool so that the middle of its reach comes to the point.
    void Bring(GrabObjectBase& tool, Vec2 point, int frames = 10) {
        const Ref<Collider> reach = tool.reactCollider2D ? tool.reactCollider2D : tool.bodyCollider2D;
        DragTo(point + tool.Position() - reach->Position(), frames);
    }

    Ref<ActivityBase> activity;
};

// Every kind has its own number of bubbles, each on its own bone, and the ball goes only when the last is foamed;
// going over foamed ones again counts for nothing.
// The welcome tune is not cut off by the room's own tune, which the feeding starts a frame after the scene's: it plays
// out its first phrase, the welcome having ended, and then gives way.
TEST_F(HotelStayTest, TheWelcomeTunePlaysOutItsFirstPhraseBeforeTheRoomsOwnTune) {
    Open(0);
    EXPECT_TRUE(IsSoundPlaying("bgm_hotel_01"));
    EXPECT_FALSE(IsSoundPlaying("bgm_hotel_02"));
    StepSeconds(6);
    EXPECT_TRUE(IsSoundPlaying("bgm_hotel_01"));
    StepSeconds(1);
    EXPECT_TRUE(IsSoundPlaying("bgm_hotel_02"));
    EXPECT_FALSE(IsSoundPlaying("bgm_hotel_01"));
}

TEST_F(HotelStayTest, TheBallFoamsEachBubbleOnceAndLeavesAtTheLastOfTheKindsCount) {
    const std::vector<std::tuple<EAnimalKind, EColor, int>> guests{
        {EAnimalKind::Parrot, EColor::Green, 15},  {EAnimalKind::Labrador, EColor::Yellow, 23},
        {EAnimalKind::Poodle, EColor::Grey, 16},   {EAnimalKind::Persian, EColor::White, 16},
        {EAnimalKind::Shorthair, EColor::Mix, 15}, {EAnimalKind::Rabbit, EColor::Brown, 15},
        {EAnimalKind::Lizard, EColor::Yellow, 15},
    };
    for (const auto& [kind, color, count] : guests) {
        SCOPED_TRACE(EnumName(kind));
        Open(HotellingMasterScene::kBath, kind, color);
        const auto& bubbles = Bath()->Bubbles();
        ASSERT_EQ(static_cast<int>(bubbles.size()), count);
        for (int i = 0; i < count; ++i) {
            const Ref<BoneFollower> bone = bubbles[i]->Object().Parent()->GetComponent<BoneFollower>();
            ASSERT_TRUE(bone) << "bubble " << i << " has no bone of its own";
            EXPECT_EQ(bone->boneName, fmt::format("bubble_{}", i));
        }
        const auto ball = Find<_02_Bath::_01_ShowerBall::HotelShowerBall>();
        ASSERT_TRUE(StepUntil([&] { return ball->grabInput->IsEnabled(); }));
        Press(ball->Position());
        StepSeconds(0.3);
        // Back and forth over the bubbles, the foamed ones among them.
        for (int pass = 0; Foamed() < count && pass < 3; ++pass) {
            for (const auto& one : bubbles) {
                Bring(*ball, one->Position(), 4);
                Step(2);
                EXPECT_EQ(ball->RemainCount(), count - Foamed());
                EXPECT_EQ(ball->endObject, Foamed() == count);
            }
        }
        EXPECT_EQ(Foamed(), count);
        EXPECT_TRUE(ball->endObject);
        EXPECT_FALSE(ball->grabInput->IsClicked);
        Release();
        ASSERT_TRUE(StepUntil([&] { return Find<_02_Bath::_02_PopBubble::PopBubble>(); }, 5)) << "no bubble game";
    }
}

// The spots cannot be seen before they are foamed; one that is left sparkles once the child has found none for a while.
TEST_F(HotelStayTest, ASpotLeftToFoamSparklesWhenNoneHasBeenFoundForAWhile) {
    Open(HotellingMasterScene::kBath);
    const auto ball = Find<_02_Bath::_01_ShowerBall::HotelShowerBall>();
    ASSERT_TRUE(StepUntil([&] { return ball->grabInput->IsEnabled(); }));
    const auto sparkling = [&] {
        return std::ranges::count_if(Bath()->Bubbles(), [](const auto& one) { return one->Object().ChildCount() > 1; });
    };
    Press(ball->Position());
    Bring(*ball, Bath()->Bubbles().front()->Position());
    Step(2);
    ASSERT_GE(Foamed(), 1);
    Bring(*ball, {-5, 2.5f}, 2);
    StepSeconds(_02_Bath::_01_ShowerBall::HotelShowerBall::kSpotHintPause - 0.5f);
    EXPECT_EQ(sparkling(), 0);
    StepSeconds(0.6);
    ASSERT_EQ(sparkling(), 1);
    const auto spot =
        std::ranges::find_if(Bath()->Bubbles(), [](const auto& one) { return one->Object().ChildCount() > 1; });
    EXPECT_FALSE((*spot)->IsFoamed());
}

TEST_F(HotelStayTest, TheTenthPopAloneSpeedsUpTheBubblesThatAreRisingToo) {
    Open(HotellingMasterScene::kBath);
    const auto controller = Bath()->bubbleSpawner;
    const auto spawners = controller->popBubbleSpawners;
    Bath()->InitPopBubble();
    const auto rising = [&] {
        std::vector<Ref<_02_Bath::_02_PopBubble::PopBubble>> all;
        for (const auto& spawner : spawners)
            all.insert(all.end(), spawner->Bubbles().begin(), spawner->Bubbles().end());
        return all;
    };
    const auto popOne = [&] {
        Ref<_02_Bath::_02_PopBubble::PopBubble> bubble;
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& one : rising()) {
                // Not under the helping hand, which still holds the ball.
                if (std::abs(one->Position().y) < RealSize().y - 1 && one->Position().x < 3) bubble = one;
            }
            return bubble;
        }));
        Tap(bubble->Position());
        ASSERT_TRUE(bubble->IsPopped());
    };
    const auto speedOf = [&](const Ref<_02_Bath::_02_PopBubble::PopBubble>& bubble) {
        const float y = bubble->Position().y;
        StepSeconds(0.2);
        return (bubble->Position().y - y) / 0.2f;
    };
    // A bubble that no one taps rises away and counts for nothing.
    ASSERT_TRUE(StepUntil([&] { return !rising().empty(); }));
    const Ref<_02_Bath::_02_PopBubble::PopBubble> first = rising().front();
    ASSERT_FALSE(StepUntil([&] { return !first; }, 2));
    EXPECT_NEAR(speedOf(first), 2.5f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !first; }));
    EXPECT_EQ(controller->PopCount(), 0);

    for (int i = 0; i < 9; ++i) popOne();
    for (const auto& spawner : spawners) EXPECT_FLOAT_EQ(spawner->BubbleSpeed(), 2.5f);
    popOne();
    for (const auto& spawner : spawners) {
        EXPECT_FLOAT_EQ(spawner->BubbleSpeed(), 3.5f);
        EXPECT_FLOAT_EQ(spawner->spawnTerm, 0.5f);
    }
    ASSERT_TRUE(StepUntil([&] { return !rising().empty(); }));
    EXPECT_NEAR(speedOf(rising().front()), 3.5f, 0.05f);

    // Once full, the gauge takes no more and no bubble comes.
    while (controller->PopCount() < controller->bubbleGauge->gaugeMax) popOne();
    StepSeconds(1.5);
    EXPECT_FALSE(controller->bubbleGauge->bGaugeIn);
    StepSeconds(4);
    EXPECT_TRUE(rising().empty());
}

TEST_F(HotelStayTest, TheShowerRinsesOnlyWhileHeldAndSumsEachBubblesSprayAcrossContacts) {
    Open(HotellingMasterScene::kBath);
    Bath()->EndPopBubble();
    const auto shower = Bath()->showerHead;
    ASSERT_TRUE(StepUntil([&] { return shower->Object().IsActive() && shower->grabInput->IsEnabled(); }));
    const Ref<BubbleCollider> bubble = Bath()->Bubbles().front();

    Press(shower->Position());
    Bring(*shower, bubble->Position(), 4);
    StepSeconds(0.3);
    EXPECT_FALSE(bubble->IsWashed());
    Release();
    // Back up on its line, and not to be caught on the way.
    EXPECT_FALSE(shower->grabInput->IsEnabled());
    StepSeconds(1.1);
    EXPECT_NEAR(shower->Position().y, 3.2f, 0.02f);
    ASSERT_TRUE(shower->grabInput->IsEnabled());
    EXPECT_FALSE(bubble->IsWashed()) << "the shower rinsed on its way back";

    Press(shower->Position());
    Bring(*shower, bubble->Position(), 4);
    StepSeconds(0.3);
    EXPECT_TRUE(bubble->IsWashed());
}

// Six seconds of drying over the guest, kept across holds; the guest turns to the dryer's side, only when it changes.
TEST_F(HotelStayTest, TheDryerTurnsTheGuestOnlyWhenItsSideChangesAndEndsTheStepOnce) {
    Open(HotellingMasterScene::kBath);
    // As the rinse leaves it: wet, and no foam to touch.
    Bath()->BathAnimal()->SetWetFur(true);
    Bath()->BathAnimal()->SetWaterDrop(true);
    for (const auto& bubble : Bath()->Bubbles()) bubble->ActiveCollider(false);
    Bath()->EndShower();
    const auto dryer = Find<_02_Bath::_04_Dryer::HotelDryer>();
    ASSERT_TRUE(StepUntil([&] { return dryer->Object().IsActive() && !dryer->grabInput->IsEnabled(); }));
    ASSERT_TRUE(StepUntil([&] { return dryer->grabInput->IsEnabled(); }));
    const auto guest = Bath()->bathAnimalSkelAnim;
    const Vec2 middle = dryer->dryArea->Position();

    Press(dryer->Position());
    DragTo(middle + Vec2(1, 0));
    EXPECT_TRUE(guest->IsPlaying("dry_right"));
    ASSERT_TRUE(StepUntil([&] { return dryer->DryDuration() >= 2; }));
    StepSeconds(0.6);
    EXPECT_NEAR(guest->SlotAlpha("drop_0"), 0.67f, 0.02f);
    Release();
    EXPECT_TRUE(guest->IsPlaying("idle_01"));
    const float dried = dryer->DryDuration();

    Press(dryer->Position());
    Step(10);
    EXPECT_TRUE(guest->IsPlaying("idle_01")) << "pressed again on the same side";
    EXPECT_GT(dryer->DryDuration(), dried);
    DragTo(middle - Vec2(1, 0));
    EXPECT_TRUE(guest->IsPlaying("dry_left"));
    EXPECT_EQ(dryer->Object().Child(0).LocalScale().x, -1);
    ASSERT_TRUE(StepUntil([&] { return dryer->DryDuration() >= 4.2f; }));
    StepSeconds(0.6);
    EXPECT_NEAR(guest->SlotAlpha("drop_0"), 0.34f, 0.02f);

    // A side that comes after the end, as from the contact that ends while the dryer flies out, finishes nothing again.
    ASSERT_TRUE(StepUntil([&] { return dryer->IsDone(); }));
    EXPECT_EQ(guest->Attachment("drop_0"), "");
    EXPECT_EQ(guest->Attachment("fur_0"), "");
    const std::string pose{guest->Current().Name()};
    dryer->SetDryerSide(Side::None);
    EXPECT_EQ(guest->Current().Name(), pose);
    StepSeconds(4.5);
    const auto hand = Bath()->supportHand;
    EXPECT_EQ(hand->GetCurrTool()->name, "clipper");
}

class HotelCareTest : public HotelStayTest {
protected:
    void OpenCare() {
        Open(HotellingMasterScene::kCare);
        snack = Find<_03_Care::HotelSnack>();
        guest = Find<_03_Care::HotelCareAnimal>();
        ASSERT_TRUE(StepUntil([&] { return snack->grabInput->IsEnabled(); }));
    }
    Ref<_03_Care::HotelSnack> snack;
    Ref<_03_Care::HotelCareAnimal> guest;
};

TEST_F(HotelCareTest, ASnackLetGoAwayFromTheMouthJumpsBackAndAnEatenOneIsGoneFromTouch) {
    OpenCare();
    const Vec2 start = snack->Position();
    Drag(start, {-6, 2.5f});
    StepSeconds(0.7);
    EXPECT_THAT(snack->Position(), IsNear(start.x, start.y));
    EXPECT_EQ(snack->Bites(), 0);

    Press(snack->Position());
    DragTo(guest->mouthCol->Position());
    ASSERT_TRUE(StepUntil([&] { return snack->Bites() == 3; }, 10));
    const Vec2 eaten = snack->Position();
    EXPECT_TRUE(snack->IsFinished());
    EXPECT_FALSE(snack->grabInput->IsEnabled());
    const auto skeleton = guest->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(StepUntil([&] { return skeleton->IsPlaying("sleepy"); }, 8));
    // A tap where the snack was must not bring back the guest's hunger, while it gets sleepy nor once it sleeps.
    Tap(start);
    Tap(eaten);
    EXPECT_TRUE(skeleton->IsPlaying("sleepy"));
    const auto body = guest->GetComponent<BoxCollider>();
    ASSERT_TRUE(StepUntil([&] { return body->IsEnabled(); }, 5));
    Press(body->Position());
    for (int i = 0; i < 5 && !guest->IsAsleep(); ++i) DragTo(body->Position() + Vec2(i % 2 ? -0.6f : 0.6f, 0), 60);
    Release();
    // A dog lies down before it sleeps, rather than being found lying from one frame to the next.
    ASSERT_TRUE(StepUntil([&] { return skeleton->IsPlaying("settle"); }, 3));
    EXPECT_FALSE(skeleton->IsPlaying("sleep"));
    ASSERT_TRUE(StepUntil([&] { return skeleton->IsPlaying("sleep"); }, 2));
    Tap(start);
    Tap(eaten);
    EXPECT_TRUE(skeleton->IsPlaying("sleep"));
}

TEST_F(HotelCareTest, OnlyAFingerMovingAcrossTheGuestFillsTheSleepGaugeAndOnlyOnceItIsUp) {
    OpenCare();
    guest->ReadyToSleep();
    // Whatever takes the place of "sleepy" before its end, the guest can still be stroked.
    Step(10);
    guest->GetComponent<SkeletonAnimation>()->Loop("open");
    ASSERT_TRUE(StepUntil([&] { return guest->GetComponent<BoxCollider>()->IsEnabled(); }, 5));
    const auto gauge = guest->sleepGauge;
    const Vec2 body = guest->GetComponent<BoxCollider>()->Position();

    Press(body);
    DragTo(body + Vec2(0.6f, 0), 10);
    EXPECT_FALSE(gauge->CanFill());
    EXPECT_EQ(gauge->Stroked(), 0) << "filled before it was up";
    StepSeconds(0.5);
    ASSERT_TRUE(gauge->CanFill());
    StepSeconds(1);
    DragTo(body + Vec2(0.6f, 1), 30);
    EXPECT_EQ(gauge->Stroked(), 0) << "a still or upright finger filled it";

    DragTo(body - Vec2(0.6f, 0), 60);
    EXPECT_NEAR(gauge->Stroked(), 1, 0.05f);
    Release();
    EXPECT_FALSE(guest->IsAsleep());
    Press(body);
    for (int i = 0; i < 4 && !guest->IsAsleep(); ++i) DragTo(body + Vec2(i % 2 ? -0.6f : 0.6f, 0), 60);
    EXPECT_TRUE(guest->IsAsleep());
    EXPECT_FALSE(guest->handGuide->IsActive());
    StepSeconds(5);
    EXPECT_FALSE(guest->handGuide->IsActive()) << "the hint came back after the guest fell asleep";
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling
