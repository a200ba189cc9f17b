/*
 * Works the cure's tools in their order: fill the syringe, inject at the wound, put on the
 * plaster. It checks that misses are undone and that a patient or sound table left in GameData is
 * taken over. The first three tests start from OpenFilling, which loads the scene and waits for
 * the plunger; the last two put their data into GameData before the cure becomes active, because
 * it has to find them there.
 */
#include "Scripts/99_Cure/Band.h"
#include "Scripts/99_Cure/CureMasterScene.h"
#include "Scripts/99_Cure/Syringe.h"
#include "Scripts/99_Cure/SyringeReady.h"
#include "Scripts/Common/GameData.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {
namespace {

class CureTest : public GameTest {
protected:
    CureTest() { GameData::Instance().SetCurrentMapData({EActivityKind::Teeth, EAnimalKind::Persian, EColor::White}); }

    // The finger has to press the collider's centre, which need not be the stick's own position.
    // The deduced parameter lets SyringeReady and Syringe share this.
    static Vec2 Handle(const auto& owner) { return owner.syringeStick->TouchCollider()->Bounds().Center(); }
    bool WaitFor(const Ref<UserInput>& input) {
        return StepUntil([&] { return input->IsRunning(); });
    }

    SyringeReady& OpenFilling() {
        OpenScene(GameData::Cure);
        SyringeReady& filling = Named<SyringeReady>("filling");
        // An EXPECT, because googletest's ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(WaitFor(filling.syringeStick));
        return filling;
    }

    void WorkPlunger(const auto& owner) {
        ASSERT_TRUE(WaitFor(owner.syringeStick));
        const Vec2 way = normalize(owner.goalPosition->Position() - owner.syringeStick->Position());
        // The number of moves counts here, not their length: each advances the plunger by at most
        // 0.025, so one unit is split into a hundred moves to bring it to its goal.
        Drag(Handle(owner), Handle(owner) + way, 100);
        EXPECT_FALSE(owner.syringeStick->IsEnabled());
    }

    // Once the hand has brought it. `part` is what lands on the point.
    void Carry(GrabObjectBase& tool, ObjectRef part, Vec2 to) {
        ASSERT_TRUE(StepUntil([&] { return tool.grabInput->IsRunning() && tool.Position().y > -2; }));
        StepSeconds(0.6);
        const Vec2 from = tool.Position();
        Press(from);
        StepSeconds(0.3);
        // The part is read after the press, when the tool is in the hand. With the finger at (1,
        // 0), the part at (0.5, 1) and the goal (3, 2), the finger goes to (3.5, 1) and the part
        // moves by the same (2.5, 1) onto the goal.
        DragTo(from + to - part->Position());
        Release();
    }
};

TEST_F(CureTest, ThePlungerTakesOneSmallStepForEachDragHoweverLong) {
    const SyringeReady& filling = OpenFilling();
    Vec2 finger = Handle(filling);
    Press(finger);
    // The goal lies straight up. A drag's direction decides its share: 0.1 and 1 upwards both give
    // 0.025, 60 degrees off gives half, and sideways or backwards gives nothing and never pushes
    // the plunger back.
    const std::pair<Vec2, float> drags[] = {
        {{0, 0.1f}, 0.025f}, {{0, 1}, 0.025f}, {{0.866f, 0.5f}, 0.0125f}, {{-1, 0}, 0}, {{0, -2}, 0}};
    for (const auto& [move, step] : drags) {
        const Vec2 before = filling.syringeStick->Position();
        DragTo(finger += move, 1);
        EXPECT_THAT(filling.syringeStick->Position() - before, IsNear(0, step));
    }
}

TEST_F(CureTest, TheHintDoesNotShiftAHalfPulledPlunger) {
    const SyringeReady& filling = OpenFilling();
    Drag(Handle(filling), Handle(filling) + Vec2(0, 0.5f));
    const Vec2 left = filling.syringeStick->Position();
    // Waits until the hint has visibly lifted the plunger, so that the press comes in the middle
    // of it.
    ASSERT_TRUE(StepUntil([&] { return filling.syringeStick->Position().y > left.y + 0.05f; }));
    Press(Handle(filling));
    StepSeconds(5);
    EXPECT_THAT(filling.syringeStick->Position(), IsNear(left.x, left.y));
}

TEST_F(CureTest, ToolsDroppedBesideTheLegComeBackAndTheCureGoesOn) {
    WorkPlunger(OpenFilling());
    Syringe& syringe = Named<Syringe>("cureSyringe");
    Band& plaster = Named<Band>("curePlaster");
    const WoundPoint& wound = Named<WoundPoint>("woundPoint");
    const Vec2 beside{-4, 1};

    Carry(syringe, syringe.reactCollider2D, beside);
    StepSeconds(2);
    // Away from the wound the plunger stays locked and its guide unseen; only the second carry,
    // onto the wound, unlocks it.
    EXPECT_FALSE(syringe.syringeStick->IsEnabled());
    EXPECT_EQ(syringe.syringeGuide->color.a, 0);
    Carry(syringe, syringe.reactCollider2D, wound.Position());
    WorkPlunger(syringe);

    Carry(plaster, plaster, beside);
    StepSeconds(2);
    // A missed plaster leaves the wound fully visible and the patient without a band.
    EXPECT_EQ(wound.hurt->color.a, 1);
    EXPECT_EQ(Named<SkeletonAnimation>("patient").Attachment("band"), "");
    Carry(plaster, plaster, wound.Position());
    EXPECT_EQ(Named<SkeletonAnimation>("patient").Attachment("band"), "band");
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == GameData::Ending; }));
}

TEST_F(CureTest, ADepartmentsPatientIsKeptAsItIs) {
    OpenObjects(R"(
      - use: Common/Camera
      - {name: activity, CureActivity: , children: [{name: patient, SkeletonAnimation: {}}]}
      - {use: Cure/Cure, with: {activity: activity, zoom: activity, patient: patient}, active: false})");
    SkeletonAnimation& patient = Named<SkeletonAnimation>("patient");
    BoneFollowers bones;
    GameData::Instance().InitializeCureAnimalSkeletonAnimation(&patient, bones);
    // A mark on the patient: setting the skeleton up again would lose this half alpha.
    patient.SetSlotAlpha("tail", 0.5f);

    // The cure starts inactive, so that the patient is already in GameData when it wakes.
    Named("cure").SetActive(true);
    Step(5);
    EXPECT_EQ(patient.SlotAlpha("tail"), 0.5f);
    EXPECT_LT(distance(Named("woundPoint").Position(), patient.BonePosition("band")), 1e-3f);
}

TEST_F(CureTest, TheSceneTakesTheSoundTableThatADepartmentLeft) {
    const auto table = LoadAsset<SoundSourceData>("Skin/skin");
    GameData::Instance().cureSceneSoundSourceData = table;
    OpenScene(GameData::Cure);
    EXPECT_EQ(CureMasterScene::instance->soundSourceData, table);
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
