/*
 * Takes a patient through the ward's fixed sequence of old bag, new bag, oxygen and syringe, with
 * a mistake at each step. Admit restarts the game and opens the scene, so one test can admit
 * several patients. The helpers build on each other: Carry waits for the tool's input before
 * dragging, and ChangeDrip carries both bags and leaves the ward at the oxygen button. Progress is
 * read from the patient's attachments and animations.
 */
#include "Scripts/98_Hospitalize/01_Hospitalize/EatSyringe.h"
#include "Scripts/98_Hospitalize/01_Hospitalize/HospitalizeActivity.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the ward. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize {
namespace {

class WardTest : public GameTest {
protected:
    void Admit(SIcon patient = {EActivityKind::Bone, EAnimalKind::Poodle, EColor::Grey}) {
        Restart();
        GameData::Instance().SetCurrentMapData(patient);
        OpenScene("98.Hospitalize");
        Step();
        ward = Named<HospitalizeActivity>("activity");
    }
    void WaitFor(const std::string& target) {
        // On failure this leaves only the helper, with the target's name in the message; the
        // caller goes on to drag all the same.
        ASSERT_TRUE(StepUntil([&] { return Named<UserInput>(target).IsRunning(); })) << target;
        StepSeconds(0.6);
    }
    void Carry(const std::string& tool, Vec2 to) {
        WaitFor(tool);
        // The position is read after the wait, since the tool may still be on its way before that.
        Drag(Named(tool).Position(), to, 20);
    }
    void ChangeDrip() {
        // This point is the bin. The new bag can be carried only after the old one is gone.
        Carry("emptyBag", {4.8f, -1.5f});
        Carry("newBag", Named("hook").Position());
        WaitFor("oxygenButton");
    }
    void HoldOxygen(double seconds) {
        Press(Named("oxygenButton").Position());
        StepSeconds(seconds);
        Release();
    }
    // Two children belong to the button itself; what comes on top of them are the icons added by
    // holding it.
    int AddedIcons() { return Named("oxygenButton").ChildCount() - 2; }

    Ref<HospitalizeActivity> ward;
};

TEST_F(WardTest, OnlyABonePatientWearsTheBandage) {
    Admit();
    EXPECT_EQ(ward->animalSkelAnim->Attachment("bandage_poodle"), "bandage_poodle");
    Admit({EActivityKind::Stomach, EAnimalKind::Labrador, EColor::Brown});
    EXPECT_EQ(ward->animalSkelAnim->Attachment("bandage_labrador"), "");
    // It has no such slot, and asking for one would log an error.
    Admit({EActivityKind::Birth, EAnimalKind::Parrot, EColor::Blue});
}

TEST_F(WardTest, AMissedBinLeavesTheOldBagAndAMissedHookReturnsTheNew) {
    Admit();
    Carry("emptyBag", {-3, -1});
    StepSeconds(3);
    EXPECT_LT(distance(Named("emptyBag").Position(), Vec2(-3, -1)), 0.3f);
    // The hand still has the old bag as its tool, so a miss does not bring the new one.
    EXPECT_EQ(ward->supportHand->GetCurrTool()->name, "emptyBag");

    Carry("emptyBag", {4.8f, -1.5f});
    Carry("newBag", {4.8f, -1.5f});
    StepSeconds(1.5);
    // Let go away from the hook, the new bag is back at its holder, 0.73 above the holder's
    // origin.
    EXPECT_THAT(Named("newBag").Position() - Named("holder").Position(), IsNear(0, 0.73f));
    EXPECT_EQ(ward->animalSkelAnim->Attachment("ringer_on"), "");

    Carry("newBag", Named("hook").Position());
    StepSeconds(1);
    EXPECT_EQ(ward->animalSkelAnim->Attachment("ringer_on"), "ringer_on");
}

TEST_F(WardTest, OxygenKeepsItsIconsButNotItsTimeAndEndsUnderTheFinger) {
    Admit();
    ChangeDrip();
    HoldOxygen(0.4);
    HoldOxygen(0.4);
    // Two holds of 0.4 seconds add nothing although they sum to 0.8, so each press starts its time
    // from zero.
    EXPECT_EQ(AddedIcons(), 0);
    HoldOxygen(1.2);
    StepSeconds(2);
    // The numbers fit one icon for each half second: 1.2 seconds give two, and seven take 3.5,
    // which is why a single hold of 3.6 is enough in the next test.
    EXPECT_EQ(AddedIcons(), 2);

    // There is no release: the stage has to end while the finger is still down.
    Press(Named("oxygenButton").Position());
    EXPECT_TRUE(StepUntil([&] { return ward->animalSkelAnim->IsPlaying("breath"); }, 5));
    EXPECT_EQ(AddedIcons(), 7);
}

TEST_F(WardTest, OnlyPushingAtTheMouthGivesTheMedicine) {
    Admit();
    ChangeDrip();
    HoldOxygen(3.6);
    Carry("syringe", {3, 2.5f});
    StepSeconds(1.5);
    EXPECT_THAT(Named("syringe").Position() - Named("holder").Position(), IsNear(0, 0.2f));
    EXPECT_FALSE(Named<UserInput>("plunger").IsRunning());

    const float full = Named("plunger").LocalPosition().x;
    Carry("syringe", Named("syringePlace").Position());
    // The pull comes in the middle of a nudge, which must not count as a push.
    ASSERT_TRUE(StepUntil([&] { return Named("plunger").LocalPosition().x < full - 0.08f; }));
    const Vec2 grip = Named("plunger").Position();
    Drag(grip, grip + Vec2(2, 0), 60);
    // Pulling outwards ends exactly at the resting position, however far the finger goes, and the
    // patient does not start to eat.
    EXPECT_NEAR(Named("plunger").LocalPosition().x, full, 1e-3f);
    EXPECT_TRUE(ward->popUpAnimalSkelAnim->IsPlaying("idle_02"));

    Press(grip);
    DragTo(grip - Vec2(1, 0), 30);
    EXPECT_TRUE(ward->popUpAnimalSkelAnim->IsPlaying("eat"));
    // Both drags belong to one press and are measured from `grip`, so this one adds five units to
    // the first.
    DragTo(grip - Vec2(6, 0), 180);
    EXPECT_TRUE(StepUntil([&] { return ward->animalSkelAnim->IsPlaying("happy"); }, 2));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_98_Hospitalize::_01_Hospitalize
