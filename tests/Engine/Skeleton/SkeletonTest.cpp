/*
 * Poses a small rig through SkeletonAnimation and checks the bones, slots, skins and events that
 * come out of it. Each test starts from the puppet that the fixture opens, plays something on it,
 * steps time, and compares against numbers worked out from the rig text. The fixture's listeners
 * put rig events and animation ends in one list, so their order can be checked as well. The last
 * tests turn to the rig data: how rigs extend each other, are built ahead, and report their
 * mistakes.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Support/GameTest.h"
#include "Support/TestContent.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Distances are in picture units with y pointing down: 100 of them make one world unit. An origin
// shifts the coordinates of a bone and of its children. The head is at -300 + 100 = -200, so 2
// units up, and the nose is measured from the same origin, so it lands at (0.5, 3). Many
// expectations below rest on these numbers.
constexpr const char* kPuppet = R"(
skins: {brown: , white: }
bones:
  body: {at: [0, -100]}
  head: {parent: body, origin: [0, -300], at: [0, 100]}
  nose: {parent: head, at: [50, 0]}
slots:
  body:
  eyes: {bone: head, pieces: {open: , shut: }}
  dust: {bone: body, show: none}
animations:
  still: {length: 1}
  slide: {length: 1, root.x: {0: 0, 1: 100 linear}, events: {0: off, 0.5: half}}
  aside: {length: 1, root.x: 200}
  nod: {length: 1, body.rotate: 90}
  blink: {length: 0.5, eyes.show: {0.25: shut}, dust.alpha: 1}
  both: {length: 2, with: [slide, blink, nod], body.rotate: 0}
  other/slide: slide
)";

// The rig is written before the scene that names it is opened. A defaultMix of 0 makes a new
// animation take over at once, so a pose can be read right after Play unless a test asks for a
// blend.
class SkeletonTest : public GameTest {
protected:
    void SetUp() override {
        _content.Write("puppet.rig.yaml", kPuppet);
        OpenObjects("- {name: puppet, SkeletonAnimation: {rig: puppet, defaultMix: 0}}");
        puppet = Named<SkeletonAnimation>("puppet");
        puppet->onEvent.Add(this, [this](const std::string& name) { heard.push_back(name); });
        puppet->onComplete.Add(this, [this](const std::string& name) { heard.push_back("end " + name); });
    }
    Vec2 Root() { return puppet->BonePosition("root"); }

    TestContent _content;
    Ref<SkeletonAnimation> puppet;
    // Events stand under their bare name and completions behind "end ", in the order in which they
    // were raised.
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesStandWhereThePicturesCoordinatesPutThemAndTurnClockwise) {
    EXPECT_THAT(puppet->BonePosition("head"), IsNear(0, 2));
    EXPECT_THAT(puppet->BonePosition("nose"), IsNear(0.5f, 3));
    puppet->Play("nod");
    // The nose is (0.5, 2) away from the body at (0, 1). A quarter turn clockwise makes that (2,
    // -0.5), which puts it at (2, 0.5). The flip then mirrors x only.
    EXPECT_THAT(puppet->BonePosition("nose"), IsNear(2, 0.5f));
    puppet->flipX = true;
    EXPECT_THAT(puppet->BonePosition("nose"), IsNear(-2, 0.5f));
}

TEST_F(SkeletonTest, ChannelsFollowTheirKeysAndCurves) {
    // Each channel is read at 0.25 of a length of 1. A key without a curve eases in and out: 3 *
    // 0.25² - 2 * 0.25³ = 0.15625. Halfway to a key at 0.5, "in" gives 0.5² = 0.25 and "out" gives
    // 0.75, while "step" holds the old value. Before the first key its value holds. A wave is a
    // sine about its middle: 50 + 20 * sin(90°) = 70, and with two cycles and a phase of 0.25 it
    // stands at 270°, so at -20.
    const std::pair<const char*, Vec2> cases[] = {
        {"x: [0, 100, 0]", {0.5f, 0}},
        {"x: {0: 0, 1: 100}", {0.15625f, 0}},
        {"y: {0: 0, 0.5: -100 in}", {0, 0.25f}},
        {"x: {0: 0, 0.5: 100 out}", {0.75f, 0}},
        {"x: {0: 30, 0.5: 100 step}", {0.3f, 0}},
        {"x: {0.5: 40, 1: 0}", {0.4f, 0}},
        {"move: {0: 0, 1: [100, 200, linear]}", {0.25f, -0.5f}},
        {"x: {wave: 20, around: 50}", {0.7f, 0}},
        {"x: {wave: 20, cycles: 2, phase: 0.25}", {-0.2f, 0}},
    };
    for (int index = 0; const auto& [channel, expected] : cases) {
        const std::string name = fmt::format("curve{}", index++);
        // Doubled braces come out of the format as single ones. Each case gets a rig name of its
        // own, so no case can meet a rig loaded for another.
        _content.Write(name + ".rig.yaml", fmt::format("animations: {{a: {{length: 1, root.{}}}}}", channel));
        puppet->Initialize(LoadAsset<RigData>(name), "");
        puppet->Play("a").SetTrackTime(0.25f);
        EXPECT_THAT(Root(), IsNear(expected.x, expected.y)) << channel;
    }
}

TEST_F(SkeletonTest, IncludedAnimationsRepeatWithTheirEventsAndGiveWayToOwnChannels) {
    puppet->Play("both");
    StepSeconds(1.1);
    // At 1.1 the slide is 0.1 into its second round. The head is not turned, because the
    // animation's own body.rotate of 0 wins over the 90 of the included nod.
    EXPECT_THAT(puppet->BonePosition("head"), IsNear(0.1f, 2));
    // Blink repeats each 0.5, so 1.1 is 0.1 into a round, before its key at 0.25. At 1.4 it is 0.4
    // in, and the eyes are shut.
    EXPECT_EQ(puppet->Attachment("eyes"), "open");
    StepSeconds(0.3);
    EXPECT_EQ(puppet->Attachment("eyes"), "shut");
    StepSeconds(2);
    // At its end the animation rests on the slide's last value, not on the first value of another
    // round. For the same reason no third "off" is heard, and the included animations report no
    // end of their own.
    EXPECT_THAT(Root(), IsNear(1, 0));
    EXPECT_THAT(heard, ElementsAre("off", "half", "off", "half", "end both"));
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsThePresentLoopAndKeepsTheLeftoverTime) {
    puppet->Loop("slide");
    StepSeconds(1.25);
    const TrackEntry queued = puppet->AddAnimation(0, "other/slide", false);
    // The time comes to 1.25 + 0.85 = 2.1. The loop may finish its round at 2, and the remaining
    // 0.1 goes to the queued animation.
    puppet->Advance(0.85f);
    EXPECT_TRUE(puppet->IsPlaying("other/slide"));
    EXPECT_NEAR(queued.TrackTime(), 0.1f, 1e-4f);
    EXPECT_EQ(std::ranges::count(heard, "end slide"), 2);
    // Heard at 0, at 1, and at 2 from the queued animation. The loop must not begin a third round
    // at 2 as well, or there would be four.
    EXPECT_EQ(std::ranges::count(heard, "off"), 3);
}

TEST_F(SkeletonTest, AReplacedEntryIsDoneAndHarmlessButNeverCompletes) {
    bool completed = false;
    const TrackEntry first = puppet->PlayThenLoop("slide", "nod").OnComplete({this, [&] { completed = true; }});
    StepSeconds(0.9);
    EXPECT_FALSE(first.IsDone());
    // The slide is replaced at 0.9 and fades for 0.5, so its own end at 1 falls within the fade.
    // That must not count as completing, and the nod queued behind it is dropped.
    puppet->Play("still").SetMixDuration(0.5f);
    EXPECT_TRUE(first.IsDone());
    // The handle outlives its entry. Setters called through it must not reach the animation that
    // plays now.
    first.SetTrackTime(5).SetTimeScale(9);
    StepSeconds(3);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(puppet->IsPlaying("still"));
}

TEST_F(SkeletonTest, ListenersMayStartAfreshOrRemoveTheSkeleton) {
    // This listener replaces the rig's whole state from inside the very step that raised it, so
    // the step has to cope with its entry being gone when the call returns.
    puppet->Play("blink").OnComplete({this, [&] {
                                          puppet->Initialize("white");
                                          puppet->Play("slide");
                                      }});
    // Both waits are made before the listener calls Initialize and have to survive it: "half" is
    // raised only by the slide that starts afterwards.
    const SkeletonEventWait half = puppet->WaitForEvent("half");
    const SkeletonEventWait never = puppet->WaitForEvent("never");
    puppet->onEvent.Add(this, [&](const std::string& name) {
        if (name == "half") puppet->Object().Destroy();
    });
    StepSeconds(0.9);
    // Blink ends at 0.5, so the slide is at about 0.4 here. The next 0.2 takes it past its event
    // at 0.5, whose listener destroys the skeleton.
    EXPECT_FALSE(half.IsDone() || never.IsDone());
    StepSeconds(0.2);
    EXPECT_TRUE(*half.raised);
    // A wait for an event that can no longer come ends with the skeleton, so that nobody waits on
    // it for good.
    EXPECT_TRUE(never.IsDone());
}

TEST_F(SkeletonTest, TracksBlendStackAndEmpty) {
    puppet->Loop("still");
    Step();
    puppet->Loop("aside").SetMixDuration(0.5f);
    StepSeconds(0.25);
    // Halfway through the blend, the root is halfway between 0 and the 2 units of "aside".
    EXPECT_THAT(Root(), IsNear(1, 0));
    // A frozen skeleton still finishes its blend.
    puppet->timeScale = 0;
    StepSeconds(0.25);
    EXPECT_THAT(Root(), IsNear(2, 0));

    puppet->SetAnimation(1, "slide", false);
    Step();
    // The upper track replaces the lower one's value and is not added to it. The skeleton is still
    // frozen, so the slide stays at its first key, 0.
    EXPECT_THAT(Root(), IsNear(0, 0));
    puppet->SetEmptyAnimation(1, 1);
    StepSeconds(0.25);
    // A quarter of the one-second fade lets a quarter of the lower track through: 0.25 * 2 = 0.5.
    // Clearing the tracks, in contrast, drops to the resting pose at once.
    EXPECT_THAT(Root(), IsNear(0.5f, 0));
    puppet->ClearTracks();
    EXPECT_THAT(Root(), IsNear(0, 0));
}

TEST_F(SkeletonTest, AFrozenEntryCanBeScrubbedToItsEnd) {
    const TrackEntry entry = puppet->Play("slide").SetTimeScale(0);
    StepSeconds(2);
    entry.SetTrackTime(0.4f);
    Step();
    EXPECT_THAT(Root(), IsNear(0.4f, 0));
    EXPECT_FALSE(entry.IsDone());
    // A time past the length of 1 shows the last pose, and the step after it ends the entry
    // although its own clock stands still.
    entry.SetTrackTime(7);
    Step();
    EXPECT_THAT(Root(), IsNear(1, 0));
    EXPECT_TRUE(entry.IsDone());
}

TEST_F(SkeletonTest, WhatCodeSetsOutlastsAnimationsAndSkinsButNotInitialize) {
    puppet->ShowSlot("dust");
    puppet->SetSlotAlpha("dust", 0.25f);
    puppet->SetAttachment("eyes", "");
    puppet->Play("blink");
    StepSeconds(1);
    // While an animation has a channel for the slot, the channel wins over the value set by code.
    EXPECT_EQ(puppet->SlotAlpha("dust"), 1);
    puppet->Loop("slide");
    puppet->SetSkin("white");
    Step();
    // Slide has no alpha channel for the dust, so the value set by code shows again: it was
    // covered, not overwritten.
    EXPECT_EQ(puppet->SlotAlpha("dust"), 0.25f);
    EXPECT_EQ(puppet->Attachment("dust"), "dust");
    EXPECT_EQ(puppet->Attachment("eyes"), "");
    puppet->Initialize();
    // Back to the rig's own "show: none", and with no animation playing.
    EXPECT_EQ(puppet->Attachment("dust"), "");
    EXPECT_FALSE(puppet->Current());
}

TEST_F(SkeletonTest, FollowersCarryObjectsUnderMirroredAndVanishedParents) {
    OpenObjects(R"(
- name: puppet
  active: false
  at: [10, 0]
  scale: [-2, 2]
  SkeletonAnimation: {rig: puppet, animation: nod}
- {name: outside, BoneFollower: {skeleton: puppet, boneName: nose, followRotation: false}})");
    puppet = Named<SkeletonAnimation>("puppet");
    const Ref<BoneFollower> head = puppet->Follower("head");
    EXPECT_EQ(puppet->Followers().at(2), head);
    GameObject& hat = GameObject::Create("hat", &head->Object());
    hat.SetLocalPosition({0.5f, 1});
    // The follower is on the bone although the puppet is inactive and has not been stepped. The
    // hat's offset from the head is the nose's, so both stand at (2, 0.5) in the skeleton. The
    // scale and place of the puppet make that (10 - 2 * 2, 2 * 0.5) = (6, 1).
    EXPECT_THAT(hat.Position(), IsNear(6, 1));
    EXPECT_THAT(Named("outside").Position(), IsNear(6, 1));
    EXPECT_EQ(Named("outside").LocalRotation(), 0);

    puppet->SetActive(true);
    puppet->SetBonePosition("nose", {3, 4});
    Step();
    EXPECT_THAT(Named("outside").Position(), IsNear(3, 4));

    // With a scale of 0 a world position cannot be turned back into a local one. The hat must
    // still come back in the right place, now mirrored: 10 - 2 = 8.
    puppet->SetLocalScale(0);
    puppet->flipX = true;
    Step();
    puppet->SetLocalScale(1);
    EXPECT_THAT(hat.Position(), IsNear(8, 0.5f));

    // The bone has another number in the new rig, and the nose is gone.
    _content.Write("short.rig.yaml", "{bones: {head: {at: [0, -50]}}, animations: {nod: {length: 1}}}");
    puppet->Initialize(LoadAsset<RigData>("short"), "");
    // Followers find their bone again by name: 50 picture units up is 0.5 above the puppet at (10,
    // 0).
    EXPECT_THAT(head->Position(), IsNear(10, 0.5f));
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    puppet->Loop("slide");
    // A name that code gets wrong yields an entry already done, so a caller waiting for it goes
    // on. The same mistake in scene data throws, as the last line shows.
    EXPECT_TRUE(puppet->Play("fly").IsDone());
    puppet->SetSkin("green");
    puppet->SetAttachment("eyes", "wink");
    puppet->SetSlotAlpha("tail", 0);
    EXPECT_FALSE(puppet->Follower("wing"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("animation \"fly\""), HasSubstr("skin \"green\""), HasSubstr("eyes/wink"),
                            HasSubstr("slot \"tail\""), HasSubstr("bone \"wing\"")));
    EXPECT_TRUE(puppet->IsPlaying("slide"));
    EXPECT_THROW(OpenObjects("- {SkeletonAnimation: {rig: puppet, animation: fly}}"), ContentError);
}

TEST_F(SkeletonTest, ExtendingReplacesByNameAndTakesASharedBaseOnce) {
    // Tall and tricks both extend the puppet. If the puppet were applied again for tricks, it
    // would put the body back to 1 and undo the 1.5 of tall.
    _content.Write("tall.rig.yaml",
                   "{extends: puppet, bones: {body: {at: [0, -150]}}, slots: {dust: {bone: body, before: body}}}");
    _content.Write("tricks.rig.yaml", "{extends: puppet, animations: {wag: {length: 1, tail.rotate: 5}}}");
    _content.Write("star.rig.yaml", "{extends: [tall, tricks], slots: {nose: {after: body}}}");
    puppet->Initialize(LoadAsset<RigData>("star"), "");
    puppet->Play("wag");
    EXPECT_THAT(puppet->BonePosition("body"), IsNear(0, 1.5f));
    std::vector<std::string> order;
    for (const Rig::Slot& slot : puppet->rig->GetRig().slots) order.push_back(slot.name);
    // The puppet's order is body, eyes, dust. Tall moves the dust before the body, and star puts
    // the nose after it.
    EXPECT_THAT(order, ElementsAre("dust", "body", "nose", "eyes"));
}

TEST_F(SkeletonTest, ARigBuiltAheadDressesAsOneBuiltAtOnceAndFailsAlike) {
    _content.Write("tall.rig.yaml", "{extends: puppet, bones: {body: {at: [0, -150]}}}");
    const Asset<RigData> tall = LoadAsset<RigData>("tall");
    tall->ReadAhead();
    puppet->Initialize(tall, "white");
    EXPECT_THAT(puppet->BonePosition("body"), IsNear(0, 1.5f));
    EXPECT_EQ(puppet->skin, "white");

    _content.Write("bad.rig.yaml", "extends: puppet\nbones: {a: {parent: b}}");
    const Asset<RigData> bad = LoadAsset<RigData>("bad");
    // A failure while reading ahead is not thrown here. It is kept for GetRig, which must report
    // it on each call, not only on the first.
    bad->ReadAhead();
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([&] { bad->GetRig(); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("bad.rig.yaml:2: ")));
    }
}

TEST_F(SkeletonTest, ABrokenRigNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone: {}", "bone: unknown field"},
        {"bones: {a: {parent: b}}", "parent: there is no bone \"b\""},
        {"bones: {a: {parent: b}, b: {parent: a}}", "is its own ancestor"},
        {"slots: {tail: }", "tail: there is no bone"},
        {"slots: {nose: {after: tail}}", "after: there is no slot"},
        {"slots: {nose: {show: red}}", "show: there is no attachment"},
        {"animations: {a: {length: 1, root.spin: 1}}", "root.spin: unknown channel"},
        {"animations: {a: {length: 1, root.x: {2: 0}}}", "2: lies outside"},
        {"animations: {a: {length: 1, root.x: {0: 1 fast}}}", "no curve \"fast\""},
        {"animations: {a: {length: 1, eyes.show: wink}}", "no attachment \"wink\""},
        {"animations: {a: {with: b}, b: a}", "is made of itself"},
    };
    for (const auto& [text, problem] : cases) {
        _content.Write("bad.rig.yaml", fmt::format("extends: puppet\n{}", text));
        EXPECT_THAT(
            [] { LoadAsset<RigData>("bad")->GetRig(); },
            testing::ThrowsMessage<ContentError>(AllOf(testing::StartsWith("bad.rig.yaml:2: "), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace Engine
