/*
 * Makes wrong moves in the bone scene and checks how the tools, the bone pieces, the bandage and
 * the mask answer them. The fixture's constructor sets the map data before it opens the scene, and
 * each test then calls OpenSurgery, which moves to the surgery and waits for it to settle. Some
 * tests start a popup or a guide directly on the activity to skip the steps before it. The waits
 * matter, because the popups and returning tools move with stepped time.
 */
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/01_OxygenMask/OxygenMask.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/MatchBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/02_MatchBone/RotateBone.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/03_Bandage/RollBand.h"
#include "Scripts/13_Bone/02_Surgery/02_SurgeryBone/SurgeryBoneActivity.h"
#include "Scripts/13_Bone/BoneMasterScene.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the wrong moves.
namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone {
namespace {

using namespace _02_MatchBone;

class BoneTest : public GameTest {
protected:
    BoneTest() {
        GameData::Instance().SetCurrentMapData({EActivityKind::Bone, EAnimalKind::Poodle, EColor::Grey});
        OpenScene("_bone");
    }
    SurgeryBoneActivity& OpenSurgery() {
        BoneMasterScene::instance->MoveToSurgeryBone();
        StepSeconds(3);
        return Named<SurgeryBoneActivity>("surgery");
    }
    // The finger goes round the piece, from one angle to another.
    void Circle(const RotateBone& piece, float from, float to) {
        // The finger stays 0.6 from the centre and turns in twenty equal steps, 3 degrees each for
        // 90 to 150, so the piece sees a steady turn and not one jump.
        Press(piece.Position() + Rotated({0.6f, 0}, from));
        for (int i = 1; i <= 20; ++i) DragTo(piece.Position() + Rotated({0.6f, 0}, Lerp(from, to, i / 20.0f)), 1);
    }
};

TEST_F(BoneTest, ToolsDroppedBesideTheirPlaceGoHome) {
    StepSeconds(3);
    const auto expectReturns = [this](const std::string& tool, Vec2 wrongPlace) {
        const Vec2 home = Named(tool).Position();
        Drag(home, wrongPlace);
        // Checked with no wait after the drop: it proves the tool was really carried there. A tool
        // that never moved would pass the check below as well.
        EXPECT_LT(distance(Named(tool).Position(), wrongPlace), 1);
        StepSeconds(1.5);
        EXPECT_THAT(Named(tool).Position(), IsNear(home.x, home.y));
    };
    expectReturns("iceBag", {0, 0});
    OpenSurgery();
    expectReturns("mask", {-3, -1});
}

TEST_F(BoneTest, APieceFitsOnlyItsOwnGapAndCannotBeTakenWhileThePopupGrows) {
    SurgeryBoneActivity& surgery = OpenSurgery();
    MatchBone& piece = Named<MatchBone>("leftPiece");
    surgery.StartBoneMatch();
    StepSeconds(2.3);
    // At 2.3 seconds the piece must still refuse the finger; a second later the drags below have
    // to work.
    EXPECT_FALSE(piece.grabInput->IsEnabled());
    StepSeconds(1);

    const Vec2 home = piece.Position();
    Drag(home, Named("middleGap").Position());
    StepSeconds(0.6);
    EXPECT_THAT(piece.Position(), IsNear(home.x, home.y));
    // Half a unit off on both axes, about 0.7 away, is still near enough, and the piece then
    // settles on the exact spot.
    Drag(home, piece.matchCollider->Position() + Vec2(0.5f, -0.5f));
    EXPECT_EQ(surgery.boneMatchController->matchBones.size(), 2u);
    EXPECT_LT(distance(piece.Position(), piece.matchCollider->Position()), 1e-3);
}

TEST_F(BoneTest, ACrookedPieceTurnsOneWayOnlyAlsoWhereTheFingersAngleWraps) {
    SurgeryBoneActivity& surgery = OpenSurgery();
    surgery.boneMatchPopup->PopUp();
    StepSeconds(1);
    surgery.boneMatchController->SetPosition({0.47f, 1.37f});
    RotateBone& piece = Named<RotateBone>("crooked_0");
    piece.StartRotateGuide();
    StepSeconds(1);

    // A growing angle is the refused way: the press is dropped and the piece keeps its start
    // angle.
    Circle(piece, 90, 150);
    EXPECT_FALSE(piece.GetComponent<UserInput>()->IsClicked);
    EXPECT_FLOAT_EQ(piece.Object().Rotation(), piece.startAngle);
    Release();
    // This way crosses 180 degrees, where an angle jumps between 180 and -180. It must count as 40
    // degrees, not as 320 the other way.
    Circle(piece, 200, 160);
    Release();
    EXPECT_NEAR(piece.Object().Rotation(), piece.startAngle - 40, 1);
    Circle(piece, 60, 0);
    EXPECT_EQ(piece.Object().Rotation(), 0);
    EXPECT_EQ(surgery.boneMatchController->rotateMatchBones.size(), 2u);
}

TEST_F(BoneTest, ShortPushesAddUpToAPassOfTheBandage) {
    SurgeryBoneActivity& surgery = OpenSurgery();
    surgery.bandagePopup->PopUp({surgery.bandageController, &_03_Bandage::BandageController::StartBandage});
    StepSeconds(3);
    const GameObject& roll = Named("roll");
    const Vec2 start = roll.Position();
    // The sideways parts add up to 1.2 + 1.2 = 2.4: the push back takes nothing off, and the
    // upward part of each push is ignored.
    for (const float push : {1.2f, -1.0f, 1.2f}) Drag(roll.Position(), roll.Position() + Vec2(push, 1));
    EXPECT_THAT(roll.Position(), IsNear(start.x + 2.4, start.y));
    // The sum would now be 3.6, which completes the pass, so the roll is back at its first x, 0.85
    // higher.
    Drag(roll.Position(), roll.Position() + Vec2(1.2f, 0));
    EXPECT_THAT(roll.Position(), IsNear(start.x, start.y + 0.85));
}

// The X-ray's boundary, a strap or a guide may lie over the face, and even in front of it: the drop is still the
// face's.
TEST_F(BoneTest, TheMaskTakesToTheFaceThroughWhatLiesOverIt) {
    OpenSurgery();
    GameObject& face = Named("muzzle");
    GameObject& cover = Named("xrayBoundary");
    // The cover lies nearer to the viewer at the same point, so a drop that asked for the topmost
    // collider would find it instead of the face.
    cover.SetZ(face.Z() - 1);
    cover.SetPosition(face.Position());
    cover.GetComponent<BoxCollider>()->size = {3, 3};
    Drag(Named("mask").Position(), face.Position(), 20);
    StepSeconds(1);
    const auto& mask = Named<_01_OxygenMask::OxygenMask>("mask");
    EXPECT_EQ(mask.Object().Parent(), &face);
    EXPECT_THAT(mask.Position(), IsNear(face.Position().x, face.Position().y));
    EXPECT_EQ(mask.maskString[0]->sprite->name, "surgery_mask_line_on_poodle");
    EXPECT_THAT(mask.maskString[1]->LocalPosition(), IsNear(-1.028, 0.282));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_13_Bone::_02_Surgery::_02_SurgeryBone
