/*
 * Checks the thermometer, the nose, the listening point and the throat of the cold department,
 * away from the straight way. ColdTest opens the scene with one dog in its constructor and keeps
 * the care activity; ColdBacteriaTest builds on it and goes on to the throat, while
 * ColdPatientsTest opens the scene itself for each of four dogs. The tests mix finger moves with
 * direct calls that skip earlier steps. Before most touches they wait until the tool or the
 * collider is enabled, because the game switches these off between steps.
 */
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/15_Cold/01_ColdCare/01_Thermometer/Thermometer.h"
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseSuction.h"
#include "Scripts/15_Cold/01_ColdCare/03_Nose/NoseTube.h"
#include "Scripts/15_Cold/01_ColdCare/ColdCareActivity.h"
#include "Scripts/15_Cold/02_ColdBacteria/ColdBacteriaActivity.h"
#include "Scripts/Common/StethoTouchPoint.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways, and what Back leaves behind.
namespace Pomuru_Vetaria::Scripts::_15_Cold {
namespace {

using namespace _01_ColdCare;
using namespace _01_ColdCare::_03_Nose;

class ColdTest : public GameTest {
protected:
    ColdTest() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Cold, EAnimalKind::Labrador, EColor::Yellow});
        OpenScene("_cold");
        care = Named("care").GetComponent<ColdCareActivity>();
        StepSeconds(2.5);
    }
    // Moves the finger so that the tool's tip comes to the point, and keeps it pressed.
    void Bring(GrabObjectBase& tool, Vec2 point) {
        Press(tool.Position());
        // The gap between tool and tip is read after this pause, so any change in the tool's pose
        // on being taken is already in it.
        StepSeconds(0.3);
        DragTo(point + tool.Position() - tool.reactCollider2D->Position());
        Step(3);
    }
    // Skips the hand past the tools before the suction, and opens the nose.
    NoseBundle& OpenNose() {
        care->supportHand->ChangeTool();
        care->supportHand->ChangeTool();
        care->StartNoseClean();
        StepSeconds(2.5);
        return Named<NoseBundle>("noseBundle");
    }
    // The finger lets go as soon as the tip is in place. The sucking goes on without it, and
    // meanwhile the tool cannot be taken.
    void Suck(NoseSuction& suction, int nostril) {
        Bring(suction, Named(fmt::format("snotArea_{}", nostril)).Child(0).Position());
        Release();
    }
    // Tells what sounds at this moment, so a check for silence covers a single frame. Where
    // silence must last, the check has to be repeated as frames go by.
    static bool IsHearing(const std::string& key) { return SoundManager::Instance().Extension().IsPlaying(key); }

    Ref<ColdCareActivity> care;
};

TEST_F(ColdTest, BackWhileTheGaugeFillsLeavesNothingRunningIntoTheSceneThatGoes) {
    auto& thermometer = Named<_01_Thermometer::Thermometer>("thermometer");
    Bring(thermometer, thermometer.touchPoint->Position());
    Release();
    ASSERT_TRUE(StepUntil([&] { return thermometer.thermometerSkelAnim->IsPlaying("on"); }, 3));
    // The red mark would pop a second after this.
    StepSeconds(1.2);
    ColdMasterScene::instance->OnBackButton();

    // These references are taken while the scene is still there. The one to the tag turns false
    // when its object is destroyed, which is how the loop notices that the scene has gone.
    const Ref<GameObject> tag = thermometer.thermoGauge->redTag, stethoscope = Named("stethoscope"),
                          gauge = thermometer.thermoGauge->Object();
    int frame = 0;
    // At most 480 frames, eight seconds at 60 a second; normally the scene goes first and ends the
    // loop.
    for (; frame < 8 * 60 && tag; ++frame) {
        Step();
        ASSERT_FALSE(IsHearing("narr_vet_57")) << "at frame " << frame;
        ASSERT_FALSE(IsHearing("gauge_out")) << "at frame " << frame;
        // The step above may have destroyed the scene, so the tag is asked again before it is
        // used.
        if (!tag) break;
        // The mark starts at scale zero and would grow if the gauge's sequence went on after Back.
        ASSERT_EQ(tag->LocalScale().x, 0) << "at frame " << frame;
        ASSERT_FALSE(stethoscope->IsActive()) << "at frame " << frame;
        ASSERT_TRUE(gauge->IsActive()) << "at frame " << frame;
    }
    // More than 90 frames is over 1.5 seconds, past the moment when the mark would have popped.
    // Had the scene gone sooner, the loop would have proved nothing.
    EXPECT_GT(frame, 90) << "the room goes on behind the loading picture for a while";
}

TEST_F(ColdTest, TheTemperatureIsTakenAtTheTouchStillHeldAndTheThermometerSettlesBesideTheMark) {
    auto& thermometer = Named<_01_Thermometer::Thermometer>("thermometer");
    // The tip stops 1.5 above the mark: the thermometer is in hand but has not touched yet.
    Bring(thermometer, thermometer.touchPoint->Position() + Vec2(0, 1.5f));
    // Read before the touch, because the touch hides the mark.
    const Vec2 mark = thermometer.touchPoint->Position();
    EXPECT_TRUE(thermometer.touchPoint->IsActive()) << "the mark shows once the thermometer is taken";
    DragTo(mark + thermometer.Position() - thermometer.reactCollider2D->Position());
    Step(3);
    // The test has not lifted the finger yet, so it is the game that ended the press. The Release
    // at the end just tidies up.
    EXPECT_FALSE(thermometer.grabInput->IsClicked) << "the press ends at the touch";
    EXPECT_FALSE(thermometer.touchPoint->IsActive());
    EXPECT_TRUE(GameTest::Named<SkeletonAnimation>("patient").IsPlaying("game04_cold/close"));
    StepSeconds(1);
    const Vec2 rest = thermometer.targetPoint->Position();
    EXPECT_THAT(thermometer.Position(), IsNear(rest.x, rest.y));
    // The mark breathes with the patient; the place was taken from where it was at the first press.
    EXPECT_LT(distance(rest, mark + _01_Thermometer::Thermometer::kRestOffset), 0.1f);
    Release();
}

TEST_F(ColdTest, TheSuctionWaitsForALastSnotThatIsSlowToGoUpAndThenLeaves) {
    NoseBundle& nose = OpenNose();
    auto& suction = Named<NoseSuction>("suction");
    // The snots come from the nostrils in turn, 0, 1, 0, which leaves the fourth and last one to
    // nostril 1.
    for (int snot = 0; snot < 3; ++snot) {
        ASSERT_TRUE(
            StepUntil([&] { return suction.grabInput->IsEnabled() && nose.noseSnotColliders[snot % 2]->IsEnabled(); }));
        Suck(suction, snot % 2);
        EXPECT_FALSE(suction.grabInput->IsEnabled()) << "snot " << snot;
    }
    ASSERT_TRUE(StepUntil([&] { return suction.grabInput->IsEnabled() && nose.noseSnotColliders[1]->IsEnabled(); }));
    // At 0.3 of its speed the snot needs more than three times as long: what took one second takes
    // about 3.3. It therefore outlasts the suction's own movement.
    nose.noseSnots[1]->timeScale = 0.3f;
    Suck(suction, 1);

    StepSeconds(2.2);
    // The tool must neither leave yet nor become free again, even though its own part is over.
    EXPECT_TRUE(nose.IsSuckingLast());
    EXPECT_FALSE(suction.grabInput->IsEnabled()) << "nothing is left to suck";
    EXPECT_FALSE(suction.endObject);
    // The end comes once the slow snot is up; the snots are then hidden and the tube's objects
    // take their place.
    ASSERT_TRUE(StepUntil([&] { return suction.endObject; }, 3));
    EXPECT_FALSE(nose.snotBundle->IsActive());
    EXPECT_TRUE(nose.tubeBundle->IsActive());
    StepSeconds(1.5);
    EXPECT_TRUE(Named("tube").IsActive());
}

TEST_F(ColdTest, RinsingAddsUpOverBothNostrilsAndEndsWithTheNextFrameHeldInOne) {
    NoseBundle& nose = OpenNose();
    auto& suction = Named<NoseSuction>("suction");
    for (int snot = 0; snot < NoseBundle::kSnots; ++snot) {
        ASSERT_TRUE(
            StepUntil([&] { return suction.grabInput->IsEnabled() && nose.noseSnotColliders[snot % 2]->IsEnabled(); }));
        Suck(suction, snot % 2);
    }
    auto& tube = Named<NoseTube>("tube");
    // The tube can be enabled while still below the lower edge, so its height is checked too; a
    // press must find it inside the view.
    ASSERT_TRUE(StepUntil([&] { return tube.grabInput->IsEnabled() && tube.Position().y > -RealSize().y; }, 5));
    Gauge& gauge = *nose.cleansingGauge;

    Bring(tube, Named("rinseArea_0").Position());
    StepSeconds(2);
    EXPECT_TRUE(nose.mouth->IsPlaying("open"));
    Release();
    const float afterFirst = gauge.gaugeCount;
    // The gauge counts seconds of rinsing: two seconds held give about 2. The tolerance covers the
    // few frames that Bring itself steps inside the nostril.
    EXPECT_NEAR(afterFirst, 2, 0.1);
    EXPECT_TRUE(nose.mouth->IsPlaying("idle"));
    EXPECT_FALSE(IsHearing("cold_4_water_gun")) << "let go inside the nostril";
    EXPECT_FALSE(IsHearing("cold_4_snot_out"));
    StepSeconds(1);
    EXPECT_EQ(gauge.gaugeCount, afterFirst) << "it never empties";

    ASSERT_TRUE(StepUntil([&] { return tube.grabInput->IsEnabled(); }));
    Bring(tube, Named("rinseArea_1").Position());
    // Holds for the rest and half a second more. With a maximum of 5 and 2 already reached, that
    // would be 3.5 seconds.
    StepSeconds(gauge.gaugeMax - afterFirst + 0.5);
    EXPECT_GE(gauge.GaugePercent(), 1);
    for (const Ref<Collider>& area : nose.tubeColliders) EXPECT_FALSE(area->IsEnabled());
    StepSeconds(2.2);
    // The finger is still down here, so the full gauge alone has to end the rinsing and stop the
    // water's sound.
    EXPECT_TRUE(tube.endObject);
    EXPECT_FALSE(IsHearing("cold_4_water_gun"));
}

// Each dog sees its own breed in the close-ups, and its own coat behind its nose.
struct ColdPatient {
    EAnimalKind kind;
    EColor color;
    // Index into the activities' lists of rigs by breed: 0 for the labrador, 1 for the poodle.
    // Both coats of a breed share it.
    size_t breed;
    const char* noseBack;
};

// Built on GameTest and not on ColdTest, whose constructor would open the scene with the yellow
// labrador before the parameter's dog could be set.
class ColdPatientsTest : public GameTest, public testing::WithParamInterface<ColdPatient> {};

TEST_P(ColdPatientsTest, TheCloseUpsAreThePatientsOwn) {
    GameData::Instance().SetCurrentMapData({EActivityKind::Cold, GetParam().kind, GetParam().color});
    OpenScene("_cold");
    StepSeconds(1);
    const auto& care = Named<ColdCareActivity>("care");
    EXPECT_EQ(care.stethoPopUpAnimal->rig, care.stethoPopUpAnimalAssets.at(GetParam().breed));
    EXPECT_EQ(care.noseCleanPopUp->popUpBack->sprite->name, GetParam().noseBack);
    ColdMasterScene::instance->MoveToActivityScene(ColdMasterScene::kBacteria);
    StepSeconds(2);
    const auto& throat = Named<_02_ColdBacteria::ColdBacteriaActivity>("bacteria");
    EXPECT_EQ(throat.coldAnimalSkelAnim->rig, throat.animalSkelDataAssets.at(GetParam().breed));
}

INSTANTIATE_TEST_SUITE_P(
    FourDogs, ColdPatientsTest,
    testing::Values(ColdPatient{EAnimalKind::Labrador, EColor::Brown, 0, "cold_b_popup_back_nose_labrador_brown"},
                    ColdPatient{EAnimalKind::Labrador, EColor::Yellow, 0, "cold_b_popup_back_nose_labrador_yellow"},
                    ColdPatient{EAnimalKind::Poodle, EColor::Brown, 1, "cold_b_popup_back_nose_poodle_brown"},
                    ColdPatient{EAnimalKind::Poodle, EColor::Grey, 1, "cold_b_popup_back_nose_poodle_grey"}));

// As the stomach's check uses it: a place with no sound of its own.
TEST_F(ColdTest, APlaceToListenAtFillsItsGaugeOnceAndHidesItself) {
    // The gauge starts at scale zero and its bar at x -2; a bar at 0 means full.
    OpenObjects(R"(
- name: point
  SkeletonAnimation: {rig: Common/touch_point}
  StethoTouchPoint: {minigaugeBundle: gauge}
  children:
    - name: gauge
      scale: 0
      children: [{name: case}, {name: bar, at: [-2, 0]}]
)");
    Step();
    auto& point = Named<StethoTouchPoint>("point");
    int ends = 0;
    point.AutoChargeGaugeEvent({this, [&] { ++ends; }});
    StepSeconds(0.5);
    EXPECT_NEAR(Named("gauge").LocalScale().x, 2.0f / 3, 0.01f);
    // Half a second in, the gauge is visible but not full, so the end must not have been reported.
    EXPECT_EQ(ends, 0);
    StepSeconds(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Named("bar").LocalPosition(), IsNear(0, 0));
    EXPECT_FALSE(Named("point").IsActiveSelf());
    // A further second shows that the point does not fill and report again after hiding itself.
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

class ColdBacteriaTest : public ColdTest {
protected:
    _02_ColdBacteria::ColdBacteriaSpawner& OpenThroat() {
        ColdMasterScene::instance->MoveToActivityScene(ColdMasterScene::kBacteria);
        auto& spawner = Named<_02_ColdBacteria::ColdBacteriaSpawner>("spawner");
        // An EXPECT, because ASSERT macros return without a value and cannot stand in a function
        // that returns a reference. If the wait fails, the test goes on with fewer germs.
        EXPECT_TRUE(
            StepUntil([&] { return spawner.Alive().size() == _02_ColdBacteria::ColdBacteriaSpawner::kInAir; }, 10));
        return spawner;
    }
    // Runs the press handler directly, with no finger, so it does not matter where the germ
    // floats. It also passes by the input's enabled state, which a test has to check separately.
    static void TapGerm(_02_ColdBacteria::ColdBacteria& germ) {
        UserInput& input = *germ.GetComponent<UserInput>();
        input.onPress(input);
    }
};

TEST_F(ColdBacteriaTest, TheThroatsRoomIsNamedBehindTheWhiteSoThatItsPageArrivesBeforeTheThroatShows) {
    ColdMasterScene::instance->MoveToActivityScene(ColdMasterScene::kBacteria);
    // Looked at with no frame stepped since the move: the throat is still hidden, and the room's
    // sprite must be named already.
    EXPECT_FALSE(Named("bacteria").IsActiveSelf());
    const Asset<Sprite>& room = Named<SpriteRenderer>("throat_room").sprite;
    ASSERT_TRUE(room);
    EXPECT_EQ(room->name, "throat_room");
}

TEST_F(ColdBacteriaTest, AGermTappedBeforeTheGaugeIsInCountsForNothingButIsReplaced) {
    auto& spawner = OpenThroat();
    // With the gauge already in, this would be an ordinary kill and the zero below would be wrong.
    ASSERT_FALSE(spawner.bacteriaGauge->bGaugeIn);
    TapGerm(*spawner.Alive().front());
    EXPECT_EQ(spawner.bacteriaGauge->gaugeCount, 0);
    // Back at four right after the tap, with no step between: the replacement comes within the
    // handler itself.
    EXPECT_EQ(spawner.Alive().size(), 4u);
}

TEST_F(ColdBacteriaTest, TheKillThatFillsTheGaugeBringsNoMoreAndTheRestFade) {
    auto& spawner = OpenThroat();
    ASSERT_TRUE(StepUntil([&] { return spawner.bacteriaGauge->bGaugeIn; }));
    // One short of full, so a single kill ends the game.
    spawner.bacteriaGauge->gaugeCount = spawner.bacteriaGauge->gaugeMax - 1;
    // Kept by reference, since the germ leaves the spawner's list when it is tapped.
    const Ref<_02_ColdBacteria::ColdBacteria> last = spawner.Alive().front();
    TapGerm(*last);
    // Three and not four: unlike an earlier kill, this one brings no replacement.
    EXPECT_EQ(spawner.Alive().size(), 3u);
    EXPECT_FALSE(last->GetComponent<UserInput>()->IsEnabled()) << "it cannot be tapped twice";
    // Taken as a copy, so that the germs can still be asked about after the spawner's own list has
    // changed.
    const auto others = spawner.Alive();
    StepSeconds(1);
    // A germ may have been destroyed or just switched off; either counts as faded.
    for (const auto& germ : others) EXPECT_TRUE(!germ || !germ->Object().IsActiveSelf());
    EXPECT_FALSE(IsHearing("cold_5_virus"));
    ASSERT_TRUE(StepUntil([] { return Named<SkeletonAnimation>("throatFace").IsPlaying("laugh"); }, 8));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_15_Cold
