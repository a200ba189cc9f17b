/*
 * Checks the order and end of life of objects, components, events, routines and tweens. Hooks,
 * listeners and routines write lines to one shared diary, and a test steps the game, then takes
 * the diary and compares the order. Taking it also empties it, so tests do so once just to drop
 * lines from their setup. Failures thrown in hooks or routines are read separately through
 * TakeErrors.
 */
#include "Engine/Tween/Tween.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> lines;
};
// Leaves an empty list behind, so the next call returns only newer lines.
std::vector<std::string> TakeDiary() { return std::exchange(World::Get<Diary>().lines, {}); }
void Note(std::string line) { World::Get<Diary>().lines.push_back(std::move(line)); }

// Writes a line for its lifecycle hooks and offers routines that each wait in a different way. The
// routines are started by the tests, not by the component.
class Witness : public Component {
public:
    static void Describe(Fields<Witness>& fields) { fields.Optional("other", &Witness::other); }
    void OnCreate() override { Note("create " + Name()); }
    void OnEnable() override { Note("enable " + Name()); }
    void OnFirstFrame() override { Note("first " + Name()); }
    void OnDisable() override { Note("disable " + Name()); }
    void OnDestroy() override { Note("destroy " + Name()); }

    // The label is taken by value because the routine lives on past the call. A reference to the
    // caller's temporary would dangle after the first wait.
    Routine CCount(std::string label) {
        Note(label + " 1");
        co_await Seconds(1);
        Note(label + " 2");
    }
    Routine COuter() {
        co_await CCount("inner");
        // A condition that already holds costs no frame, so "outer" is noted in the same step as
        // "inner 2".
        co_await Until([] { return true; });
        Note("outer");
    }
    Routine CStopSelf() {
        // Stopping takes hold at the next wait: the line after this still runs, the one after the
        // wait does not.
        StopAllRoutines();
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }
    Routine CTouchOther() {
        co_await NextFrame();
        Note(other->Name());
    }
    Routine CWaitInEveryWay() {
        const std::int64_t start = Time::Frame();
        const auto noteFrames = [start] { Note(std::to_string(Time::Frame() - start)); };
        co_await Seconds(0);
        noteFrames();
        co_await EndOfFrame();
        noteFrames();
        const Tween slide = Tweens::MoveX(this, 1, 1);
        co_await slide;
        noteFrames();
        // The tween has ended by now, and the handle below never had a routine. Neither wait may
        // block or cost a frame.
        co_await slide;
        co_await RoutineHandle();
        noteFrames();
        co_await Seconds(1);
        noteFrames();
    }

    // Filled from the scene text by object name. It turns empty once that object is destroyed.
    Ref<Witness> other;
};
REGISTER_COMPONENT(Witness);

// Throws from its create and update hooks, to show that the failure ends just that call. The tween
// is started before the throw and must still run.
class Clumsy : public Component {
    void OnCreate() override {
        Tweens::MoveX(this, 1, 1).OnStart(this, [] { Note("tween"); });
        throw std::runtime_error("tripped");
    }
    void OnFirstFrame() override { Note("first clumsy"); }
    void OnUpdate() override { throw std::runtime_error("tripped again"); }
    void OnLateUpdate() override { Note("late"); }
};

using Lifetime = GameTest;

TEST_F(Lifetime, HooksRunInHierarchyOrderAndFirstFrameOnce) {
    Scenes::Loaded().Add(this, [] { Note("loaded"); });
    OpenObjects("- {name: a, Witness: , children: [{name: b, Witness: }, {name: off, active: false, Witness: }]}");
    Step();
    // The inactive child gets no hook at all, not even create. The loaded event comes after the
    // scene's create and enable hooks but before the first frame.
    EXPECT_THAT(TakeDiary(),
                ElementsAre("create a", "enable a", "create b", "enable b", "loaded", "first a", "first b"));
    Named("b").SetActive(false);
    Named("b").SetActive(true);
    Step();
    // Switching off and on again repeats neither create nor the first frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("disable b", "enable b"));
}

TEST_F(Lifetime, DestructionWaitsForTheFrameEndAndEmptiesHandles) {
    OpenObjects("- {name: a, Witness: {other: b}}\n- {name: b, Witness: }");
    Witness& a = Named<Witness>("a");
    Event<> event;
    // The listener belongs to b, so it must fall silent once b is gone, without being removed by
    // hand.
    event.Add(a.other, [] { Note("heard"); });
    Named("b").Destroy();
    // The handle stays valid until the frame ends, so code later in the same frame can still use
    // b.
    EXPECT_TRUE(a.other);
    Step();
    EXPECT_FALSE(a.other);
    TakeDiary();
    event();
    // The routine reads the emptied handle after its first wait. That ends the routine with an
    // error naming the component and object, and notes nothing.
    a.StartRoutine(a.CTouchOther());
    Step();
    EXPECT_THAT(TakeDiary(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on a: used an empty or destroyed handle")));
}

TEST_F(Lifetime, EventsTolerateListenersThatChangeThem) {
    Event<int> event;
    Tracked removed;
    event.Add(this, [&](int depth) {
        Note("first " + std::to_string(depth));
        // The nested call runs this again, so removing an owner that has no listener left must be
        // harmless.
        event.Remove(&removed);
        if (depth == 0) {
            event.Add(this, [] { Note("added"); });
            event(1);
        }
    });
    event.Add(&removed, [] { Note("removed"); });
    event(0);
    // The removed listener stays silent although it was registered when the call began. The one
    // added during the call is heard once over both calls.
    EXPECT_THAT(TakeDiary(), ElementsAre("first 0", "first 1", "added"));
}

TEST_F(Lifetime, RoutinesNestAndStopWithTheirObjects) {
    OpenObjects("- {name: a, Witness: }\n- {name: b, Witness: }\n- {name: c, Witness: }");
    Step();
    Witness& a = Named<Witness>("a");
    TakeDiary();
    // This must start first, because it stops all routines on a and would take the later ones with
    // it.
    a.StartRoutine(a.CStopSelf());
    const RoutineHandle outer = a.StartRoutine(a.COuter());
    // Started by a but written on b, so it must stop when b is destroyed. The next is the reverse:
    // it runs on c and stops when c is switched off, and switching c on does not bring it back.
    a.StartRoutine(Named<Witness>("b").CCount("destroyed"));
    Named<Witness>("c").StartRoutine(a.CCount("hidden"));
    // No step has run yet: a routine runs up to its first wait inside StartRoutine.
    EXPECT_THAT(TakeDiary(), ElementsAre("ran on", "inner 1", "destroyed 1", "hidden 1"));
    Named("b").Destroy();
    Named("c").SetActive(false);
    Named("c").SetActive(true);
    // One second is 60 steps, so after 59 the wait is still on. Taking the diary here also drops
    // the hook lines of b and c.
    Step(59);
    TakeDiary();
    EXPECT_FALSE(outer.IsDone());
    Step(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("inner 2", "outer"));
    EXPECT_TRUE(outer.IsDone());
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseUnderAMirror) {
    OpenObjects(
        "- {name: mirror, at: [1, 2], rotation: 30, scale: [-2, 2]}\n- {name: a, at: [3, 1], rotation: 50, scale: "
        "0.5}");
    GameObject& a = Named("a");
    // A point off both axes is compared, since the origin alone would not show a wrong rotation,
    // scale or mirroring.
    const Vec2 corner = a.ToWorld() * Vec2(1, 2);
    a.SetParent(Named("mirror"));
    EXPECT_THAT(a.ToWorld() * Vec2(1, 2), IsNear(corner.x, corner.y));
}

// So that a step asked for by an object that then destroys itself can still run.
TEST_F(Lifetime, AHeldObjectIsSwitchedOffWhenDestroyedAndGoesWhenLetGoOrWithTheScene) {
    OpenObjects("- {name: a, Witness: }\n- {name: b, Witness: }");
    Step();
    TakeDiary();
    const Ref<GameObject> a = &Named("a"), b = &Named("b");
    // Kept behind a pointer so that it can be let go in the middle of the test, while the hold on
    // b lasts to the end.
    auto onA = std::make_unique<ObjectHold>(a.Get());
    const ObjectHold onB(b.Get());
    a->Destroy();
    // An object already marked for destruction cannot be switched on again, so no enable line
    // follows.
    a->SetActive(true);
    Step();
    EXPECT_TRUE(a);
    EXPECT_FALSE(a->IsActive());
    EXPECT_THAT(TakeDiary(), ElementsAre("disable a"));
    onA.reset();
    Step();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeDiary(), ElementsAre("destroy a"));

    b->Destroy();
    // Opening a scene removes b even though it is still held. The hold only delays destruction
    // within the scene.
    OpenObjects("- {name: next}");
    EXPECT_FALSE(b);
}

TEST_F(Lifetime, OnlyKeptObjectsOutliveTheScene) {
    OpenObjects("- {name: kept}\n- {name: gone}");
    Named("kept").KeepAcrossScenes();
    OpenObjects("- {name: next}");
    EXPECT_TRUE(GameObject::FindByName("kept"));
    EXPECT_FALSE(GameObject::FindByName("gone"));
}

TEST_F(Lifetime, AnAddedComponentStartsAtOnceAndAFailureEndsOnlyItsHook) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Clumsy>();
    object.AddComponent<Witness>();
    // Create and enable run inside AddComponent, and the failure in the first component does not
    // stop the second from being added.
    EXPECT_THAT(TakeDiary(), ElementsAre("create a", "enable a"));
    Step();
    // Clumsy still gets its first frame after its create hook failed, and its late update after
    // its update threw.
    EXPECT_THAT(TakeDiary(), ElementsAre("first clumsy", "first a", "tween", "late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on a: tripped"), HasSubstr("on a: tripped again")));
}

TEST_F(Lifetime, WaitsFollowTheTimeScaleAndWhatHasEndedDoesNotBlock) {
    Witness& a = GameObject::Create("a").AddComponent<Witness>();
    Time::SetScale(2);
    Step();
    TakeDiary();
    a.StartRoutine(a.CWaitInEveryWay());
    // At scale 2 a second lasts 30 steps. Waiting zero seconds costs one frame and the end of that
    // frame none, hence 1 and 1. The slide then fills frames 2 to 31, and the last wait runs from
    // 32 to 62.
    Step(70);
    // Routines come before tweens in a step, so the slide's end is seen in the step after it.
    EXPECT_THAT(TakeDiary(), ElementsAre("1", "1", "32", "32", "62"));
}

}  // namespace
}  // namespace Engine
