/*
 * Exercises single steps of the skin department with unusual input: holding still, quick repeats,
 * drops in the wrong place, several things finishing at once. SetUp opens the scene for a white
 * Persian and waits until it can be used. A test then jumps to its step with SkipPast and the
 * matching Ready call of the activity, takes the tool and moves the finger. Much of the state lies
 * in the shared hand, whose current tool must be the right one before a step is started.
 */
#include "Scripts/08_Skin/01_Clean/Tissue.h"
#include "Scripts/08_Skin/02_Cream/Cream.h"
#include "Scripts/08_Skin/03_Flea/JumpingFlea.h"
#include "Scripts/08_Skin/05_SkinGel/HurtGel.h"
#include "Scripts/08_Skin/07_Pad/AttachPad.h"
#include "Scripts/08_Skin/07_Pad/Thread.h"
#include "Scripts/08_Skin/SkinActivity.h"
#include "Support/GameTest.h"

// The playtest walks the straight way through the department. These are the side ways.
namespace Pomuru_Vetaria::Scripts::_08_Skin {
namespace {

using _03_Flea::JumpingFlea;

class SkinTest : public GameTest {
protected:
    void SetUp() override {
        GameData::Instance().SetCurrentMapData({EActivityKind::Skin, EAnimalKind::Persian, EColor::White});
        OpenScene("_skin");
        activity = Named<SkinActivity>("activity");
        StepSeconds(2.1);
    }
    // Leaves the hand as the step of that tool does: down, with the tool still current.
    void SkipPast(const std::string& tool) {
        while (CurrentTool() != tool) activity->supportHand->ChangeTool();
        activity->supportHand->Out(Named(tool), true);
        StepSeconds(0.6);
    }
    // SkipPast loops until this name matches, so a misspelt tool name would keep it from ending.
    std::string CurrentTool() { return activity->supportHand->GetCurrTool()->name; }
    // Presses the tool at its own position, so that it is where the finger is.
    void Take(const std::string& tool) {
        Press(Named(tool).Position());
        StepSeconds(0.6);
    }
    void Rub(Vec2 at, int strokes) {
        // Swings the finger 0.15 to either side of the point without lifting it, so the tool has
        // to be held already, usually through Take.
        for (int i = 0; i < strokes; ++i) DragTo(at + Vec2(i % 2 ? 0.15f : -0.15f, 0));
    }
    std::vector<Ref<JumpingFlea>> Fleas() { return activity->Object().GetComponentsInChildren<JumpingFlea>(); }

    Ref<SkinActivity> activity;
};

TEST_F(SkinTest, EachCoatHasItsVoiceAndItsFur) {
    using enum EAnimalKind;
    const std::tuple<EAnimalKind, EColor, std::string, int> coats[] = {{Persian, EColor::Brown, "02", 20},
                                                                       {Persian, EColor::White, "02", 21},
                                                                       {Shorthair, EColor::Mix, "01", 22},
                                                                       {Shorthair, EColor::Yellow, "01", 23}};
    // The voice follows the animal alone, while the fur number differs for each of the four coats.
    for (const auto& [kind, color, voice, fur] : coats) {
        GameData::Instance().SetCurrentMapData({EActivityKind::Skin, kind, color});
        EXPECT_EQ(SkinActivity::GetCatConvertSoundKey(), voice);
        EXPECT_EQ(ForCoat(kNewFur), fur);
    }
}

TEST_F(SkinTest, OnlyRubbingCleansAndADirtyTissueCleansNoMoreUntilItIsChanged) {
    const Ref<_01_Clean::Tissue> tissue = Named<_01_Clean::Tissue>("tissue");
    const auto dust = [&] { return activity->animalSkelAnim->SlotAlpha("dust_9"); };
    const Vec2 spot = activity->animalSkelAnim->BonePosition("dust_9");
    Take("tissue");
    DragTo(spot, 1);
    // Two seconds of resting on the dust without movement must leave it almost untouched.
    StepSeconds(2);
    EXPECT_GT(dust(), 0.9f);

    // Makes the tissue dirty at once instead of by long rubbing. Letting go and taking it again
    // must not renew it; only the drop on the trash box further down does.
    tissue->SetTissueAlpha(4);
    Rub(spot, 8);
    Release();
    Take("tissue");
    Rub(spot, 8);
    EXPECT_GT(dust(), 0.85f);

    DragTo(tissue->trashBox->Position());
    Release();
    StepSeconds(3);
    Take("tissue");
    Rub(spot, 8);
    EXPECT_EQ(dust(), 0);
}

TEST_F(SkinTest, ScratchesCoveredTogetherEndTheCreamOnce) {
    SkipPast("tissue");
    activity->ReadyCoverCream();
    StepSeconds(5.2);
    const Ref<_02_Cream::Cream> cream = Named<_02_Cream::Cream>("cream");
    Take("cream");
    // All scratches report completion within the same frame while the cream is still held. If each
    // of them ended the step, the hand could be moved on past the magnifier.
    for (const Ref<Painting>& scratch : cream->faceCreams) scratch->onPaintCompleteStart();
    EXPECT_FALSE(cream->grabInput->IsClicked);
    StepSeconds(5);
    EXPECT_EQ(CurrentTool(), "magnifier");
}

TEST_F(SkinTest, SprayAddsUpAndTheFleasLastUntilTheGaugeIsFull) {
    SkipPast("magnifier");
    activity->ReadyCatchFlea();
    StepSeconds(2);
    std::vector<float> sizes;
    // Thirteen calls do not finish a flea but twenty-six do, even with 1.1 seconds between the
    // halves, so the spray time must not start over when the contact breaks.
    const auto sprayHalf = [&](JumpingFlea& flea) {
        for (int i = 0; i < 13; ++i) flea.StackSprayDuration({});
    };
    // The oldest first.
    for (std::vector<Ref<JumpingFlea>> queue = Fleas(); !queue.empty(); queue.erase(queue.begin())) {
        const Ref<JumpingFlea> flea = queue.front();
        // Height in tenths: 10 is a flea of full size, 8 a smaller one. The first five are full
        // size, after which the two sizes alternate.
        sizes.push_back(std::round(flea->LocalScale().y * 10));
        sprayHalf(*flea);
        StepSeconds(1.1);
        ASSERT_TRUE(flea);
        sprayHalf(*flea);
        StepSeconds(1.1);
        // The reference turns false once the flea is destroyed, so this checks that it is gone and
        // not merely hidden.
        ASSERT_FALSE(flea);
        std::set<int> places;
        for (const Ref<JumpingFlea>& other : Fleas()) {
            // No two living fleas may share a place.
            EXPECT_TRUE(places.insert(other->myIndex).second);
            // Only fleas not yet queued are appended, which keeps the queue in order of
            // appearance.
            if (std::ranges::count(queue, other) == 0) queue.push_back(other);
        }
    }
    EXPECT_THAT(sizes, testing::ElementsAre(10, 10, 10, 10, 10, 8, 10, 8, 10, 8, 10, 8, 10, 8, 10));
    // Fifteen fleas come in all, so a gauge needing more than that could not be filled.
    EXPECT_LE(activity->fleaGauge->gaugeMax, sizes.size());
}

TEST_F(SkinTest, ASoreTakesTwoDabsHalfASecondApart) {
    SkipPast("razor");
    activity->ReadyToSkinGel();
    StepSeconds(0.6);
    const Ref<_05_SkinGel::HurtGel> sore = activity->GetComponentInChildren<_05_SkinGel::HurtGel>();
    Take("swab");
    // The swab's collider has to meet the sore, not its centre, so the finger goes to the sore
    // plus the distance from collider to swab. With the collider one unit left of the swab, that
    // is one unit right of the sore.
    const Vec2 onSore =
        sore->Position() + Named("swab").Position() - Named<GrabObjectBase>("swab").reactCollider2D->Position();
    const auto dab = [&] {
        DragTo(onSore, 1);
        Step(4);
        DragTo({4, 2}, 1);
        Step(4);
    };
    // The second dab follows within a few frames and must not count: after it the gel is at full
    // size and fully opaque. The dab after the two-second pause is the second that counts, and the
    // gel fades to nothing.
    dab();
    dab();
    StepSeconds(2);
    EXPECT_THAT(sore->gelSr->LocalScale(), IsNear(1, 1));
    EXPECT_EQ(sore->gelSr->color.a, 1);
    dab();
    StepSeconds(0.6);
    EXPECT_EQ(sore->gelSr->color.a, 0);
}

TEST_F(SkinTest, AThreadCanBeSewnAfterAnEarlyPressAndAfterStraying) {
    const Ref<_07_Pad::Thread> thread = Named<_07_Pad::Thread>("thread_0");
    const Ref<UserInput> top = thread->touchInput[0], bottom = thread->touchInput[1];
    activity->padPopup->PopUp();
    Step(2);
    // Pressed only two steps after the popup starts to open. The sound plays, but the press must
    // not leave the point unusable afterwards.
    Tap(top->Position());
    EXPECT_TRUE(IsSoundPlaying("skin_7_point_select"));
    StepSeconds(1);

    Press(top->Position());
    // Straying this far ends the press although the finger is still down, so arriving at the
    // bottom point later sews nothing.
    DragTo({-5, 1});
    EXPECT_FALSE(top->IsClicked);
    DragTo(bottom->Position());
    Release();
    StepSeconds(1);
    EXPECT_FALSE(thread->line->IsActive());
    EXPECT_FALSE(Named("thread_1").IsActive());

    // Sewing also works from bottom to top, and a finished thread brings up the next.
    Drag(bottom->Position(), top->Position());
    StepSeconds(1);
    EXPECT_TRUE(Named("thread_1").IsActive());
    thread->Tie();
    StepSeconds(1);
    EXPECT_LT(thread->linePoint[0]->Position().y, thread->linePoint[2]->Position().y);
}

TEST_F(SkinTest, GauzeDroppedAsideComesBackAndOnlyNewGroundSmoothsIt) {
    SkipPast("furSpray");
    activity->padPopup->PopUp();
    activity->ReadyToPad();
    StepSeconds(1.1);
    // Both points are noted before anything moves: inHand is where a dropped gauze has to return
    // to.
    const Vec2 inHand = Named("gauze").Position(), place = activity->pad->Position();
    Drag(inHand, {-5, 0});
    StepSeconds(1);
    EXPECT_THAT(Named("gauze").Position(), IsNear(inHand.x, inHand.y));
    Drag(inHand, place);

    Press(place);
    // Goes over the same 3 units four times. Only the first pass counts, so the track stands at 3
    // / 6.1, about 0.49 seconds.
    for (const float x : {3, 0, 3, 0}) DragTo(place + Vec2(x, 0));
    Release();
    EXPECT_NEAR(activity->pad->GetComponent<_07_Pad::AttachPad>()->padAnim->Current().TrackTime(), 3 / 6.1f, 0.01f);
    StepSeconds(5);
    EXPECT_FALSE(activity->cureActingBundle->IsActive());

    // Half-smoothed gauze stays as it is however long one waits; the cure begins after this
    // further stroke.
    Drag(place, place + Vec2(1.5f, 0));
    StepSeconds(3);
    EXPECT_TRUE(activity->cureActingBundle->IsActive());
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts::_08_Skin
