/*
 * Checks side ways through the ear cleaning and the search for germs. EarTest loads the whole
 * scene for a chosen breed and keeps the cleaning activity in a field, through which the tests
 * reach the skeletons, the hand and the popup; that field is empty until OpenEar has run. LensTest
 * builds a small scene from text instead, with a camera, a lens and one germ, so that the lens can
 * be put at exact places.
 */
#include "Scripts/14_Ear/01_CleanEar/01_RemoveForeign/RemoverPincette.h"
#include "Scripts/14_Ear/01_CleanEar/02_EarRazor/EarFur.h"
#include "Scripts/14_Ear/01_CleanEar/05_EarCotton/EarCotton.h"
#include "Scripts/14_Ear/01_CleanEar/CleanEarActivity.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteria.h"
#include "Scripts/14_Ear/02_EarBacteria/EarBacteriaFinder.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways and the traps.
namespace Pomuru_Vetaria::Scripts::_14_Ear {
namespace {

using namespace _01_CleanEar;
using namespace _02_EarBacteria;

class EarTest : public GameTest {
protected:
    // Called by the tests and not by the constructor, because the breed can differ and one test
    // opens the ear twice.
    void OpenEar(EAnimalKind animal = EAnimalKind::Labrador) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Ear, animal, EColor::Brown});
        OpenScene("_ear");
        clean = Named("clean").GetComponent<CleanEarActivity>();
        // The patient feels its ear, the close-up opens and the hand brings the pincette.
        StepSeconds(6.5);
    }
    // Takes the tool by its middle and brings its tip to the point, keeping it pressed.
    void Bring(GrabObjectBase& tool, Vec2 point) {
        Press(tool.Position());
        // The finger holds the middle, so its goal is shifted by the gap between middle and tip.
        // With the tip at (-1, 0.5) from the middle and the point at (2, 1), the finger goes to
        // (3, 0.5).
        DragTo(point + tool.Position() - tool.reactCollider2D->Position());
        Step(2);
    }

    Ref<CleanEarActivity> clean;
};

TEST_F(EarTest, TwoLeavesDroppedIntoTheBinOneRightAfterTheOtherBothCount) {
    OpenEar();
    auto& pincette = Named<_01_RemoveForeign::RemoverPincette>("pincette");
    const Ref<GameObject> bin = Named("trashBox");
    for (int leaf = 0; leaf < 2; ++leaf) {
        Bring(pincette, clean->popUpEarSkelAnim->Follower(fmt::format("leaf_{}", leaf))->Position());
        ASSERT_TRUE(pincette.IsHolding()) << "leaf " << leaf;
        // The first leaf has to wait until the bin can take it. The second must not wait, or the
        // first would have landed before it is dropped.
        if (leaf == 0) {
            ASSERT_TRUE(StepUntil([&] { return bin->GetComponent<Collider>()->IsEnabled(); }, 2));
        }
        DragTo(bin->Position() + pincette.Position() - pincette.reactCollider2D->Position(), 4);
        Release();
        EXPECT_FALSE(pincette.IsHolding()) << "leaf " << leaf;
    }
    // The second went in while the first was still on its way.
    EXPECT_EQ(pincette.ThrowCount(), 0);
    // A throw counts when the leaf arrives, not when it is let go: zero just after both drops, two
    // once both have landed. If the second throw replaced the first, the count would stop at one.
    StepSeconds(1.5);
    EXPECT_EQ(pincette.ThrowCount(), 2);
}

TEST_F(EarTest, AnEmptyPincetteOrALeafDroppedOutsideTheBinChangesNothing) {
    OpenEar();
    auto& pincette = Named<_01_RemoveForeign::RemoverPincette>("pincette");
    const Ref<GameObject> bin = Named("trashBox");
    Bring(pincette, clean->popUpEarSkelAnim->Follower("leaf_0")->Position());
    // A second leaf touched while one is held stays in the ear.
    DragTo(clean->popUpEarSkelAnim->Follower("leaf_1")->Position() + pincette.Position() -
           pincette.reactCollider2D->Position());
    Release();
    StepSeconds(1);
    EXPECT_TRUE(pincette.IsHolding());
    EXPECT_EQ(pincette.pincetteSrs.size(), 3u);
    // The bin could take a leaf by now, so the zero count below comes from where the finger let go
    // and not from a bin that was not ready.
    ASSERT_TRUE(bin->GetComponent<Collider>()->IsEnabled());
    // The collider of the second leaf is still on, so that leaf can be picked later.
    EXPECT_TRUE(Named("leaf_1").Child(0).GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(pincette.ThrowCount(), 0);
}

TEST_F(EarTest, ATuftThinsAtEverySecondPassAndGoesAtTheSixth) {
    OpenEar();
    ASSERT_TRUE(StepUntil([&] { return clean->popUpEarSkelAnim->Object().IsActive(); }, 5));
    auto& fur = Named<_02_EarRazor::EarFur>("fur_3");
    int cuts = 0;
    const Action cut{this, [&] { ++cuts; }};
    // The stages expected after the first five passes are the pass number halved and rounded down:
    // pass 3 gives 1, pass 5 gives 2. The sixth would give 3, for which there is no slot.
    for (const int stage : {0, 1, 1, 2, 2}) {
        fur.ChangeFur(cut);
        EXPECT_EQ(fur.Stage(), stage);
        // Of the tuft's three slots, just the one of the present stage may have something
        // attached; two filled slots would draw two thicknesses over each other.
        for (int shown = 0; shown < 3; ++shown)
            EXPECT_EQ(clean->popUpEarSkelAnim->Attachment(fmt::format("fur_3_{}", shown)).empty(), shown != stage)
                << "stage " << stage << ", slot " << shown;
    }
    EXPECT_EQ(cuts, 0);
    // The callback belongs to the last pass alone. That pass also switches the collider off and
    // leaves all three slots empty.
    fur.ChangeFur(cut);
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(fur.GetComponent<Collider>()->IsEnabled());
    for (int shown = 0; shown < 3; ++shown)
        EXPECT_TRUE(clean->popUpEarSkelAnim->Attachment(fmt::format("fur_3_{}", shown)).empty());
}

TEST_F(EarTest, TheOtoscopeGoesIntoTheTreatedEarOfEachBreed) {
    for (const auto& [animal, bone] :
         {std::pair{EAnimalKind::Labrador, "labrador_ear_l"}, std::pair{EAnimalKind::Poodle, "poodle_ear_r"}}) {
        OpenEar(animal);
        const Ref<GameObject> target = Named("earTarget");
        EXPECT_EQ(target->Parent(), &clean->earAnimalSkelAnim->Follower(bone)->Object()) << bone;
        // The target hangs under the bone's follower and moves through its parent, so it needs no
        // follower of its own. The parent ignores the bone's rotation, which keeps the target
        // upright while the ear turns.
        EXPECT_FALSE(target->GetComponent<BoneFollower>());
        EXPECT_FALSE(clean->earAnimalSkelAnim->Follower(bone)->followRotation) << bone;
        // The labrador's ear is on the left of the screen, the poodle's on the right.
        EXPECT_EQ(target->Child(0).Position().x > clean->earAnimalSkelAnim->Position().x,
                  animal == EAnimalKind::Poodle);
        // Ends this round before the other breed's scene is opened; OpenEar then fills the
        // activity field anew.
        Restart();
    }
}

TEST_F(EarTest, AThrownSwabCanBeNeitherPulledOutNorThrownAgain) {
    OpenEar();
    // Four changes pass over the tools that come before the swab, without playing their steps.
    for (int tool = 0; tool < 4; ++tool) clean->supportHand->ChangeTool();
    clean->supportHand->In();
    auto& cotton = Named<_05_EarCotton::EarCotton>("cotton");
    ASSERT_TRUE(StepUntil([&] { return cotton.grabInput->IsEnabled(); }, 3));
    cotton.trashBox->BoxIn();
    StepSeconds(1);
    Press(cotton.Position());
    DragTo(cotton.trashBox->Position());
    Release();
    // The grab is off at the release itself, while the swab is still on its way to the bin.
    EXPECT_FALSE(cotton.grabInput->IsEnabled());
    // A press where it flies takes nothing.
    Press(cotton.Position());
    Step(3);
    EXPECT_FALSE(cotton.grabInput->IsClicked);
    Release();
    // The step still finishes by itself: the popup closes with no further touch.
    ASSERT_TRUE(StepUntil([&] { return !clean->cleanEarPopup->popUp->IsActive(); }, 8));
}

class LensTest : public GameTest {
protected:
    LensTest() {
        OpenObjects(R"(
- {use: Common/Camera}
- {name: master, EarMasterScene: {mainCam: Camera, soundSourceData: Ear/ear, activitySceneList: []}}
- {name: lens, Rigidbody: , CircleCollider: {radius: 0.95}, EarBacteriaFinder: {speed: 8}}
- {name: germ, use: Ear/Germ, at: [-4, -2]}
)");
        // One frame lets the new objects start before a test reads them.
        Step();
    }
};

TEST_F(LensTest, ALensLeftOutsideItsBandMayComeBackButGoesNoFurtherOut) {
    auto& lens = Named<EarBacteriaFinder>("lens");
    const Vec2 edge = RealSize() - Vec2(0.9f, 0.9f);
    // The lens stands at the first point and is asked to go to the second; the third is what
    // Bounded must answer.
    struct Case {
        Vec2 at, wanted, expected;
    };
    // Each axis is judged by itself, against the place where the lens stands now. A blocked axis
    // keeps its present value and is not pulled to the edge: from 0.1 inside, a wish for 0.2
    // outside leaves x where it was, while y still moves to 0.5.
    for (const Case& test : {
             Case{{0, 0}, {1, 1}, {1, 1}},
             Case{{edge.x - 0.1f, 0}, {edge.x + 0.2f, 0.5f}, {edge.x - 0.1f, 0.5f}},  // slides along y
             Case{{edge.x + 0.3f, 0}, {edge.x + 0.5f, 0}, {edge.x + 0.3f, 0}},        // outside: out is blocked
             Case{{edge.x + 0.3f, 0}, {edge.x + 0.1f, 0.2f}, {edge.x + 0.1f, 0.2f}},  // outside: in is free
             Case{{0, edge.y + 0.2f}, {0.5f, edge.y + 0.1f}, {0.5f, edge.y + 0.1f}},
             Case{{0, -edge.y}, {0.5f, -edge.y - 0.1f}, {0.5f, -edge.y}},  // the bottom margin is 1.1
         }) {
        lens.SetPosition(test.at);
        EXPECT_THAT(lens.Bounded(test.wanted), IsNear(test.expected.x, test.expected.y))
            << test.at.x << ", " << test.at.y;
    }
}

TEST_F(LensTest, ThePressThatStopsTheShakePutsTheLensBackWhereItRested) {
    auto& lens = Named<EarBacteriaFinder>("lens");
    lens.SetPosition({2, 1});
    lens.SetGuide();
    StepSeconds(3.1);
    // Makes sure the shake has moved the lens; otherwise the check after KillGuide would prove
    // nothing.
    ASSERT_NE(lens.Position().x, 2);
    lens.KillGuide();
    // No frame is stepped in between, so KillGuide has to put the lens back at once.
    EXPECT_THAT(lens.Position(), IsNear(2, 1));
}

TEST_F(LensTest, AGermCanBeTouchedExactlyWhileTheLensIsOverThePartThatMeetsIt) {
    auto& lens = Named<EarBacteriaFinder>("lens");
    GameObject& germ = Named("germ");
    // The germ has two colliders: its own takes the finger, and the one on its third child meets
    // the lens. The second decides whether the first is on.
    const Ref<Collider> touch = germ.GetComponent<Collider>(), detect = germ.Child(2).GetComponent<Collider>();
    lens.SetPosition({4, 2});
    Step(3);
    EXPECT_FALSE(touch->IsEnabled());
    lens.SetPosition(detect->Position());
    Step(3);
    EXPECT_TRUE(touch->IsEnabled());
    // Past the part that meets the lens, though still over the larger touch area.
    lens.SetPosition(detect->Position() + Vec2(0.95f + 0.55f * 0.7f + 0.05f, 0));
    // The lens is now 0.95 + 0.385 + 0.05 = 1.385 to the side, where 0.95 is its own radius, so it
    // misses the meeting part by 0.05.
    Step(3);
    // Without this overlap the check below would hold for any distant lens and would not tell the
    // two colliders apart.
    ASSERT_TRUE(touch->Overlaps(*lens.GetComponent<Collider>()));
    EXPECT_FALSE(touch->IsEnabled());
    lens.SetPosition({4, 2});
    Step(3);
    EXPECT_FALSE(touch->IsEnabled());
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_14_Ear
