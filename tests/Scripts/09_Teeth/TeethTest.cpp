/*
 * Exercises the steps of the teeth department one at a time and checks that the scene holds as
 * many pieces as the steps count. Open loads the scene for a given cat, and HandAt or SkipTo sets
 * the shared hand to the tool that a step expects. After that a test either moves the finger
 * through Bring and DragTo or calls a step's own methods frame by frame. Waits follow the length
 * of the animations before them, so a changed duration in the scene can need a changed wait here.
 */
#include "Scripts/09_Teeth/01_Breath/BreathCloud.h"
#include "Scripts/09_Teeth/02_RemoveTartar/InsideTartarRemover.h"
#include "Scripts/09_Teeth/02_RemoveTartar/TartarBundle.h"
#include "Scripts/09_Teeth/02_RemoveTartar/TartarRemover.h"
#include "Scripts/09_Teeth/03_Water/MouthWater.h"
#include "Scripts/09_Teeth/03_Water/MouthWaterArea.h"
#include "Scripts/09_Teeth/03_Water/TartarPiece.h"
#include "Scripts/09_Teeth/03_Water/WaterGun.h"
#include "Scripts/09_Teeth/04_Infection/Infection.h"
#include "Scripts/09_Teeth/04_Infection/InfectionGel.h"
#include "Scripts/09_Teeth/04_Infection/InfectionSwab.h"
#include "Scripts/09_Teeth/05_Virus/VirusSpawner.h"
#include "Scripts/09_Teeth/06_ToothBrush/ToothBrush.h"
#include "Scripts/09_Teeth/TeethActivity.h"
#include "Scripts/09_Teeth/TeethMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways and what the scene must hold.
namespace Pomuru_Vetaria::Scripts::_09_Teeth {
namespace {

class TeethTest : public GameTest {
protected:
    void Open(EAnimalKind kind = EAnimalKind::Persian, EColor color = EColor::White) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Teeth, kind, color});
        OpenScene("_teeth");
        activity = Named<TeethActivity>("activity");
    }
    // Makes that tool the hand's current one, as the steps before it would have.
    void HandAt(const std::string& tool) {
        while (activity->supportHand->GetCurrTool()->name != tool) activity->supportHand->ChangeTool();
    }
    // Brings that tool up.
    void SkipTo(const std::string& tool) {
        // The tool has to be chosen before the hand comes in, and the wait lets it arrive before
        // it is pressed.
        HandAt(tool);
        activity->supportHand->In();
        StepSeconds(0.8);
    }
    // Takes the tool, then moves the finger so that its tip comes to the point.
    void Bring(GrabObjectBase& tool, Vec2 point) {
        Press(tool.Position());
        StepSeconds(0.4);
        // The offset between tool and collider is measured after the press and the wait, because a
        // held tool changes its size and may tilt, which moves its tip.
        DragTo(point + tool.Position() - tool.reactCollider2D->Position(), 40);
        Step(2);
    }
    template <class T>
    std::vector<Ref<T>> All() {
        return activity->Object().GetComponentsInChildren<T>(true);
    }

    Ref<TeethActivity> activity;
};

TEST_F(TeethTest, EachCatHasItsFaceAndTheMouthOpensBeforeTheBreathComes) {
    using enum EAnimalKind;
    // The face follows the animal only; the skin on the rig has to match the coat.
    const std::tuple<EAnimalKind, EColor, std::string> coats[] = {{Persian, EColor::Brown, "Teeth/persian_face"},
                                                                  {Persian, EColor::White, "Teeth/persian_face"},
                                                                  {Shorthair, EColor::Mix, "Teeth/shorthair_face"},
                                                                  {Shorthair, EColor::Yellow, "Teeth/shorthair_face"}};
    for (const auto& [kind, color, face] : coats) {
        Open(kind, color);
        EXPECT_EQ(activity->teethAnimal->rig->Path(), face);
        EXPECT_EQ(activity->teethAnimal->skin, GameData::Instance().SkinName());
        EXPECT_FALSE(activity->mouthBundle->IsActive());
        // The breath comes out when the zoom ends, 1.5 s after the mouth starts to open.
        ASSERT_TRUE(StepUntil([&] { return activity->teethAnimal->IsPlaying(TeethActivity::kUp); }));
        StepSeconds(1.5);
        EXPECT_TRUE(activity->mouthBundle->IsActive());
    }
}

TEST_F(TeethTest, TheMouthHoldsWhatEachStepCounts) {
    Open();
    StepSeconds(4);
    // Groups drawn above kTartarOrder belong to the inside of the teeth and are counted under
    // true, the others under false.
    std::map<bool, int> tartar;
    for (const Ref<_02_RemoveTartar::TartarBundle>& group : All<_02_RemoveTartar::TartarBundle>())
        tartar[group->particleOrder > kTartarOrder] += group->Object().ChildCount();
    EXPECT_EQ(tartar[false], _02_RemoveTartar::TartarRemover::kPieces);
    // The inside is drilled in two areas, so its pieces have to add up to both counts. With fewer
    // pieces than a step counts, that step could not be completed.
    EXPECT_EQ(tartar[true],
              _02_RemoveTartar::InsideTartarRemover::kFirstArea + _02_RemoveTartar::InsideTartarRemover::kSecondArea);
    EXPECT_GE(All<_03_Water::TartarPiece>().size(), _03_Water::WaterGun::kCrumbs);
    for (const Ref<_04_Infection::Infection>& infection : activity->infections) {
        EXPECT_TRUE(infection->worldInfection->IsActive());
        EXPECT_TRUE(infection->exclamation->IsActive());
        // The mark is active from the start but has no size, so it cannot be seen until it grows.
        EXPECT_EQ(infection->exclamation->LocalScale(), Vec2(0, 0));
    }
    // The gauge test further down makes exactly twenty hits and depends on this limit.
    EXPECT_LE(activity->virusGauge->gaugeMax, 20);
}

TEST_F(TeethTest, SprayAddsUpOverContactsAndOnlyTheFirstCloudBringsTheSpray) {
    Open();
    const std::vector<Ref<_01_Breath::BreathCloud>> clouds = All<_01_Breath::BreathCloud>();
    // The clouds float to their places as the zoom ends, 3 s in, and the hand takes half a second to come.
    StepSeconds(4.6);
    const float handY = activity->supportHand->Position().y;
    EXPECT_GT(handY, -RealSize().y);
    int gone = 0;
    const auto spray = [&](_01_Breath::BreathCloud& cloud, float seconds) {
        // Stands in for a contact of that many seconds by calling once per frame length, without
        // letting the game itself advance.
        for (float t = 0; t < seconds; t += Time::Delta()) cloud.ShakeCloud({this, [&] { ++gone; }});
    };
    // One second is too little and two are enough. Cloud 0 keeps its first second while cloud 1 is
    // sprayed, so its next second makes it go; spraying it once more must not report it again.
    spray(*clouds[0], 1);
    spray(*clouds[1], 2);
    EXPECT_EQ(gone, 1);
    spray(*clouds[0], 1);
    EXPECT_EQ(gone, 2);
    spray(*clouds[0], 1);
    EXPECT_EQ(gone, 2) << "a cloud goes once";
    EXPECT_FALSE(clouds[0]->Object().IsActive());
    EXPECT_TRUE(clouds[2]->Object().IsActive());
}

TEST_F(TeethTest, TheDrillTakesPiecesInTurnAndTiltsOnlyAcrossTheJawLine) {
    Open();
    StepSeconds(4);
    SkipTo("drill");
    auto& drill = Named<_02_RemoveTartar::TartarRemover>("drill");
    GameObject& art = activity->supportHand->GetCurrTool()->Child(0);
    const Ref<GameObject> group = Named("tartar_2");
    const Ref<GameObject> last = group->Child(1);
    // Holding on the last piece of a group takes the first two before it.
    Bring(drill, last->Position());
    EXPECT_EQ(drill.RemovePos(), EJaw::Up);
    StepSeconds(0.75);
    // Pieces go in the order of the group, not of contact: the drill is held on piece 1, yet piece
    // 0 goes first and piece 1 only in the next interval.
    EXPECT_FALSE(group->Child(0).IsActive());
    EXPECT_TRUE(group->Child(1).IsActive());
    StepSeconds(0.9);
    EXPECT_FALSE(last->IsActive());
    EXPECT_NEAR(art.LocalRotation(), _02_RemoveTartar::TartarRemover::kUpAngle, 0.1f);

    // Crosses from the upper to the lower jaw without letting go, which has to change both the jaw
    // and the tilt of the art.
    DragTo(Named("tartar_7").Child(0).Position() + drill.Position() - drill.reactCollider2D->Position());
    StepSeconds(0.5);
    EXPECT_EQ(drill.RemovePos(), EJaw::Down);
    EXPECT_NEAR(art.LocalRotation(), _02_RemoveTartar::TartarRemover::kDownAngle, 0.1f);
    // Let go after half a second, before the piece is through. Two more seconds must not finish
    // it.
    Release();
    StepSeconds(2);
    EXPECT_TRUE(Named("tartar_7").Child(0).IsActive()) << "a drill that is let go drills nothing";
}

TEST_F(TeethTest, TheSecondAreaOfTheInsideCannotBeDrilledUntilTheTeethHaveSlid) {
    Open();
    StepSeconds(4);
    // The hand is only set here, not brought in, because StartMouthInside brings it itself.
    HandAt("drill");
    activity->StartMouthInside();
    auto& drill = Named<_02_RemoveTartar::InsideTartarRemover>("innerDrill");
    // The mirror comes in 1.5 s, and the hand half a second after.
    StepSeconds(2.5);
    ASSERT_TRUE(drill.Object().IsActive());
    Press(drill.Position());
    StepSeconds(0.4);
    for (const Ref<Collider>& piece : drill.nextInsideTartars) EXPECT_FALSE(piece->IsRunning());
    // Starts the slide directly instead of drilling the whole first area, with the drill still
    // pressed.
    drill.StartRoutine(drill.CNextInsideTartar());
    EXPECT_FALSE(drill.grabInput->IsClicked) << "the press ends as the teeth start to slide";
    EXPECT_FALSE(drill.grabInput->IsEnabled());
    // While the teeth slide the drill cannot be grabbed. The colliders of the second area and the
    // grab have to be back once the teeth stand at kSecondAreaX.
    StepSeconds(1.1);
    EXPECT_NEAR(drill.insideTeeth->LocalPosition().x, _02_RemoveTartar::InsideTartarRemover::kSecondAreaX, 1e-3f);
    for (const Ref<Collider>& piece : drill.nextInsideTartars) EXPECT_TRUE(piece->IsRunning());
    EXPECT_TRUE(drill.grabInput->IsEnabled());
}

TEST_F(TeethTest, WaterRisesWithSprayingAndDrainsOnTheStepAfterAThirdIsLeft) {
    Open();
    StepSeconds(4);
    auto& area = Named<_03_Water::MouthWaterArea>("mouthArea");
    auto& water = Named<_03_Water::MouthWater>("water");
    area.ActiveWater();
    // Each call adds one frame's share of kScaleDuration, so fifty calls give 50 * Delta /
    // kScaleDuration.
    for (int step = 0; step < 50; ++step) area.InWater();
    const float half = 50 * Time::Delta() / _03_Water::MouthWaterArea::kScaleDuration;
    EXPECT_NEAR(water.LocalScale().x, half, 1e-4f);
    // Far more calls than needed: the scale has to stop at exactly 1 instead of growing on.
    for (int step = 0; step < 200; ++step) area.InWater();
    EXPECT_EQ(water.LocalScale(), Vec2(1, 1));

    int drained = 0;
    while (!water.endSuction) {
        // The share is read before the call, since the call that ends the suction must already
        // find it at or below kDrainedShare. The call that takes it below the limit does not end
        // it yet, and until the end the callback must stay silent.
        const float before = water.remainPer;
        water.SuctionWater({this, [&] { ++drained; }});
        if (water.endSuction)
            EXPECT_LE(before, _03_Water::MouthWater::kDrainedShare);
        else
            EXPECT_EQ(drained, 0);
    }
    // One more call after the end must not report a second time.
    water.SuctionWater({this, [&] { ++drained; }});
    EXPECT_EQ(drained, 1);
    StepSeconds(0.6);
    EXPECT_FALSE(water.Object().IsActive());
}

TEST_F(TeethTest, TheSwabGoesBackIntoItsBottleForTheSecondInfection) {
    Open();
    StepSeconds(4);
    HandAt("suction");
    activity->StartSwabInfection();
    auto& swab = Named<_04_Infection::InfectionSwab>("swab");
    // The mark pulses 1 s after the call, the close-up opens 1.3 s later and the hand comes with it.
    StepSeconds(3.6);
    const Ref<_04_Infection::InfectionGel> sore =
        activity->infections[0]->infectionPopup->Object().GetComponentInChildren<_04_Infection::InfectionGel>();
    // The contact has to set firstTouch and count as one dab, so that the reset below has
    // something to undo.
    Bring(swab, sore->Position());
    EXPECT_TRUE(swab.firstTouch);
    EXPECT_EQ(sore->swabCount, 1);
    Release();
    swab.ResetSwab();
    // The swab hangs on its bottle again and can be grabbed, but its collider stays off, so it
    // cannot dab until it is taken up anew.
    EXPECT_EQ(swab.Object().Parent(), ObjectRef(swab.linkObject));
    EXPECT_FALSE(swab.firstTouch) << "the hand sinks and the swab tilts again at the next press";
    EXPECT_FALSE(swab.reactCollider2D->IsRunning());
    EXPECT_TRUE(swab.grabInput->IsEnabled());
}

TEST_F(TeethTest, TheFirstGermsComeAtTheirPlacesAndTheEndIsSilent) {
    Open();
    StepSeconds(4);
    const Ref<_05_Virus::VirusSpawner> spawner = activity->virusSpawner;
    spawner->StartVirusSpawn();
    Step();
    std::vector<int> places;
    for (const Ref<_05_Virus::Virus>& germ : spawner->SpawnVirusList()) places.push_back(germ->myIndex);
    // Six germs come at once, at fixed places and in this order.
    EXPECT_THAT(places, testing::ElementsAre(1, 3, 5, 7, 8, 10));
    StepSeconds(1.5);
    // Germs at places below kUpperPlaces hang upside down, hence the height of -1.
    for (const Ref<_05_Virus::Virus>& germ : spawner->SpawnVirusList())
        EXPECT_EQ(germ->LocalScale().y, germ->myIndex < _05_Virus::VirusSpawner::kUpperPlaces ? -1 : 1);

    // Every germ that hides or is hit is replaced, always at a free place.
    StepSeconds(6);
    // A repeated place would make insert report false, so six distinct entries mean that no two
    // germs overlap.
    std::set<int> taken;
    for (const Ref<_05_Virus::Virus>& germ : spawner->SpawnVirusList()) EXPECT_TRUE(taken.insert(germ->myIndex).second);
    EXPECT_EQ(taken.size(), 6u);
    const Ref<_05_Virus::Virus> hit = spawner->SpawnVirusList().front();
    // A germ that is hit leaves the list at once, and the next step fills it up to six again.
    hit->KillVirus();
    EXPECT_EQ(std::ranges::count(spawner->SpawnVirusList(), hit), 0);
    Step();
    EXPECT_EQ(spawner->SpawnVirusList().size(), 6u);

    // Silences the germ hit just above, so that the check below speaks only of EndVirus.
    StopSound("tooth_7_virus_die");
    spawner->EndVirus();
    EXPECT_TRUE(spawner->SpawnVirusList().empty());
    EXPECT_FALSE(IsSoundPlaying("tooth_7_virus_die"));
    // EndVirus empties the list immediately, but the objects themselves get up to three seconds to
    // disappear.
    StepSeconds(3);
    EXPECT_TRUE(All<_05_Virus::Virus>().empty());
}

TEST_F(TeethTest, TheGaugeEndsTheGermsOnceAndTheCureGetsTheTeethsSounds) {
    Open();
    StepSeconds(4);
    activity->virusSpawner->StartVirusSpawn();
    activity->virusGauge->GaugeIn();
    StepSeconds(1);
    int full = 0;
    // The gauge is full at twenty hits or fewer. Hits that come after that must not call back
    // again, or the end of the step would run twice.
    for (int hit = 0; hit < 20; ++hit) {
        activity->AddVirusGauge({this, [&] { ++full; }});
        StepSeconds(0.1);
    }
    StepSeconds(1);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(activity->virusSpawner->SpawnVirusList().empty());

    // Runs the closing routine directly. By the time the scene change begins, GameData must
    // already hold the sounds of this department for the cure scene.
    activity->StartRoutine(activity->CEndTeeth());
    ASSERT_TRUE(StepUntil([] { return UISetter::IsOnMoveScene(); }, 10));
    EXPECT_EQ(GameData::Instance().cureSceneSoundSourceData, TeethMasterScene::instance->soundSourceData);
}

TEST_F(TeethTest, ABrushLetGoOverTheLowerJawStaysUpsideDown) {
    Open();
    StepSeconds(4);
    SkipTo("brush");
    auto& brush = Named<_06_ToothBrush::ToothBrush>("brush");
    brush.StartRoutine(brush.CToothpasteEvent());
    EXPECT_FALSE(brush.grabInput->IsEnabled()) << "not while the tube squeezes";
    // The brush can be grabbed again once the paste is on it, which is why the gel is checked
    // right after this wait.
    ASSERT_TRUE(StepUntil([&] { return brush.grabInput->IsEnabled(); }, 5));
    EXPECT_TRUE(brush.pasteGel->IsActive());
    Press(brush.Position());
    // A point below the middle is the lower jaw: the brush turns over through a negative y scale,
    // held size included, and the first brushing uses up the paste.
    DragTo({0, -1.5f});
    EXPECT_FALSE(brush.pasteGel->IsActive());
    EXPECT_EQ(brush.LocalScale().y, -GrabObjectBase::kHeldScale);
    Release();
    // Letting go restores the size from kHeldScale to 1 but keeps the sign, so the brush does not
    // flip in the air.
    EXPECT_EQ(brush.LocalScale(), Vec2(1, -1));
    Press(brush.Position());
    // Moving to the upper jaw turns the brush upright again, and the used paste must not come back
    // with the new press.
    DragTo({0, 1.5f});
    Release();
    EXPECT_EQ(brush.LocalScale(), Vec2(1, 1));
    EXPECT_FALSE(brush.pasteGel->IsActive());
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_09_Teeth
