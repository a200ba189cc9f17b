/*
 * Tests the helpers that play animations in sequence and those that fade a skeleton's slot when a
 * tool rubs it. Both fixtures share a pet with one slot and two animations of one second, so
 * counts of plays equal seconds. The queue tests record the names of finished animations in one
 * string, and the rub tests move a tip collider frame by frame and read the alpha of the slot.
 */
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/AnimationUtil.h"
#include "Scripts/Common/SpineReactCollider.h"
#include "Support/GameTest.h"
#include "Support/TestContent.h"

namespace Scripts::Common {
namespace {

class PetTest : public GameTest {
protected:
    // The rig has to be written before the scene that loads it is opened. Further objects are
    // added as list items of the same text.
    void OpenWithPet(const std::string& objects) {
        _content.Write("pet.rig.yaml", "{slots: {dust: {bone: root}}, animations: {a: {length: 1}, b: {length: 1}}}");
        OpenObjects("- {name: pet, SkeletonAnimation: {rig: pet}, AnimationUtil: }\n" + objects);
        pet = Named<SkeletonAnimation>("pet");
    }

    TestContent _content;
    Ref<SkeletonAnimation> pet;
    int ends = 0;
};

class AnimationQueueTest : public PetTest {
protected:
    void SetUp() override {
        OpenWithPet("");
        SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
        util = Named<AnimationUtil>("pet");
        pet->onComplete.Add(this, [this](const std::string& name) { played += name; });
    }

    Ref<AnimationUtil> util;
    // The names of the finished plays, one letter each, so "aab" gives both their order and their
    // number.
    std::string played;
    Action countEnd{this, [this] { ++ends; }};
};

TEST_F(AnimationQueueTest, PlaysEachItsCountWithItsSoundAndReportsOnce) {
    // A count of 0 still plays once, so b runs from second 2 to 3, and its sound is silent at 1.9.
    util->PlayAnimationQueue({{"a", 2}, {"b", 0}}, pet, false, {{"xray_scan", "b"}}, countEnd);
    StepSeconds(1.9);
    EXPECT_FALSE(IsSoundPlaying("xray_scan"));
    StepSeconds(5);
    EXPECT_TRUE(IsSoundPlaying("xray_scan"));
    EXPECT_EQ(played, "aab");
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationQueueTest, LoopsUntilStoppedOrTakenOver) {
    util->PlayAnimationQueue({{"a", 2}, {"b", 1}}, pet, true);
    // One round is a, a, b. At 4.5 seconds the second a of round two is half done; stopping lets
    // it finish but starts nothing after it.
    StepSeconds(4.5);
    util->StopAllAnimCoroutine();
    StepSeconds(3);
    EXPECT_EQ(played, "aabaa");

    util->PlayAnimationQueue({{"a", 1}}, pet, true);
    Step();
    // Another animation set from outside takes the skeleton over, and the looping queue has to
    // give way instead of bringing a back.
    pet->Loop("b");
    StepSeconds(2.5);
    EXPECT_EQ(played, "aabaabb");

    // A looping queue of an unknown name must give up after one error, not report again in every
    // round.
    util->PlayAnimationQueue({{"unknown", 1}}, pet, true);
    StepSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(AnimationQueueTest, ACountedLoopFreezesAtItsLastEnd) {
    util->SpineAnimationOfKey(pet, "a", 2, countEnd);
    StepSeconds(5);
    EXPECT_EQ(played, "aa");
    EXPECT_EQ(ends, 1);
}

class RubTargetTest : public PetTest {
protected:
    void OpenSpot(const std::string& fields) {
        // The bystander sits on the spot from the start: only the collider named as targetCollider
        // may count. The complete callback destroys the spot, so the component must cope with
        // being destroyed while it reports.
        OpenWithPet(R"(
- {name: tissue, at: [9, 9], use: Common/BareTool, with: {class: GrabObjectBase}, children: [{name: art}]}
- {name: tip, at: [5, 0], CircleCollider: }
- {name: bystander, CircleCollider: }
- name: spot
  CircleCollider:
  Rigidbody:
  SpineReactCollider: {targetSkelAnim: pet, slotName: dust, targetGrabObject: tissue, targetCollider: tip, )" +
                    fields + "}");
        GrabObjectBase& tissue = Named<GrabObjectBase>("tissue");
        tissue.onDragCallback.Add(this, [this] { ++rubs; });
        tissue.onCompleteCallback.Add(this, [this](const std::string& slot, GameObject& spot) {
            EXPECT_EQ(slot, "dust");
            spot.Destroy();
            ++ends;
        });
    }
    // The tip stays within the spot but shifts a little in each frame, because resting on it is
    // not rubbing.
    void Rub(int frames) {
        for (int i = 0; i < frames; ++i, Step()) Named("tip").SetPosition({0.1f + 0.001f * i, 0});
    }
    void Dab(double thenSeconds) {
        Rub(3);
        Named("tip").SetPosition({5, 0});
        StepSeconds(thenSeconds);
    }

    int rubs = 0;
};

TEST_F(RubTargetTest, CountsTouchesButNotThoseDuringAFade) {
    OpenSpot("endCount: 4");
    // This dab lands in the fade of the one before and is not counted, so the alpha has dropped by
    // a single quarter.
    Dab(0.1);
    Dab(1);
    EXPECT_FLOAT_EQ(pet->SlotAlpha("dust"), 0.75f);
    for (const float alpha : {0.5f, 0.25f, 0.0f, 0.0f}) {
        Dab(1);
        EXPECT_FLOAT_EQ(pet->SlotAlpha("dust"), alpha);
    }
    EXPECT_EQ(rubs + ends, 0);
}

TEST_F(RubTargetTest, FadesOnlyWhileItsToolMovesAndReportsOnce) {
    OpenSpot("useDuration: true, endDuration: 1.9");
    // Thirty frames are half a second of the 1.9, so about 0.26 of the alpha is gone. The tip then
    // rests on the spot for three seconds without changing it.
    Rub(30);
    StepSeconds(3);
    EXPECT_NEAR(pet->SlotAlpha("dust"), 1 - 0.5f / 1.9f, 0.03f);
    Rub(200);
    EXPECT_EQ(rubs, 86);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pet->SlotAlpha("dust"), 0);
}

TEST_F(RubTargetTest, ARubThatUsesUpTheTimeInOneStepStillReports) {
    // The whole duration is shorter than two frames of 1/60 second, so the end can come with the
    // very first steps of the rub.
    OpenSpot("useDuration: true, endDuration: 0.03");
    Rub(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pet->SlotAlpha("dust"), 0);
}

}  // namespace
}  // namespace Scripts::Common
