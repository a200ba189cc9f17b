/*
 * Opens small scenes from text and checks contact hooks, exact shape overlap and point or circle
 * queries. Feeler components record the hooks as letters while the fixture steps in units of the
 * contact interval, and the tests compare the resulting strings. Reading a record through Felt
 * also clears it, so each check covers only what happened since the last one.
 */
#include "Engine/Physics/Physics.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

// Writes b, s and e for begin, stay and end.
class Feeler : public Component {
public:
    void OnContactBegin(Collider&) override {
        felt += 'b';
        onBegin();
    }
    void OnContactStay(Collider&) override {
        felt += 's';
        // Summing the delta seen inside the hook shows that it is the length of a contact step,
        // not of a frame.
        seconds += Time::Delta();
    }
    void OnContactEnd(Collider&) override { felt += 'e'; }

    std::string felt;
    float seconds = 0;
    // Runs within the begin hook, after the letter is written, so a test can change the world in
    // the middle of a contact pass.
    Action onBegin;
};
REGISTER_COMPONENT(Feeler);

class ContactTest : public GameTest {
protected:
    // The tool's own box spans x 0.5 to 5.5 and stays clear of the spot at -0.5. Only the tip's
    // circle touches it, so what the tool feels comes through its body from the child collider.
    void OpenToolOnSpot() {
        OpenObjects(R"(
- {name: tool, Rigidbody: , BoxCollider: {offset: [3, 0], size: 5}, Feeler: , children: [{name: tip, CircleCollider: , Feeler: }]}
- {name: spot, at: [-0.5, 0], Rigidbody: , CircleCollider: , Feeler: })");
    }
    void StepContacts(int steps) { StepSeconds(steps * World::kContactSeconds); }
    static std::string Felt(const std::string& name) { return std::exchange(Named<Feeler>(name).felt, ""); }
};

TEST_F(ContactTest, BeginsStaysAtRestAndEndsForColliderAndBody) {
    OpenToolOnSpot();
    StepContacts(50);
    Named("spot").SetX(-2);
    StepContacts(5);
    // The first of the 50 contact steps begins the contact and 49 are stays, which at 0.02 s each
    // makes 0.98 s. Nothing moves meanwhile, so bodies at rest must keep reporting.
    EXPECT_NEAR(Named<Feeler>("tool").seconds, 0.98f, 1e-4f);
    for (const char* name : {"tool", "tip", "spot"}) EXPECT_EQ(Felt(name), "b" + std::string(49, 's') + "e") << name;
}

TEST_F(ContactTest, SwitchingOffEndsAtOnceAndSwitchingOnBeginsAgain) {
    const std::function<void(bool)> switches[] = {
        [](bool on) { Named<Rigidbody>("tool").SetSimulated(on); },
        [](bool on) { Named<Rigidbody>("tool").SetMakesContacts(on); },
        [](bool on) { Named<Collider>("tip").SetEnabled(on); },
        [](bool on) { Named("tool").SetActive(on); },
    };
    OpenToolOnSpot();
    // Each round starts with everything switched on and ends by switching back on, so the next
    // round's "b" also proves that contact begins again. Five steps give one begin and four stays.
    for (const auto& set : switches) {
        StepContacts(5);
        EXPECT_EQ(Felt("spot"), "bssss");
        set(false);
        // No step runs between the switch and this check, so the end must be reported inside the
        // call itself.
        EXPECT_EQ(Felt("spot"), "e");
        StepContacts(5);
        EXPECT_EQ(Felt("spot"), "");
        set(true);
    }
    StepContacts(5);
    Named("tool").Destroy();
    Step();
    // Destruction waits for the end of the frame, so stays may still come before the end. Only the
    // last letter is fixed.
    EXPECT_EQ(Felt("spot").back(), 'e');
}

TEST_F(ContactTest, SwitchingOffInsideAHookKeepsTheOrderAndStopsFurtherContacts) {
    OpenObjects(R"(
- {name: tool, Rigidbody: , CircleCollider: , Feeler: }
- {name: "spot${i}", repeat: 2, BoxCollider: , Feeler: })");
    // The body is switched off while its first contact is being announced. The first spot still
    // gets its begin before its end, and the second, not yet announced, feels nothing.
    Named<Feeler>("tool").onBegin = {this, [] { Named<Rigidbody>("tool").SetSimulated(false); }};
    StepContacts(5);
    EXPECT_EQ(Felt("tool"), "be");
    EXPECT_EQ(Felt("spot0"), "be");
    EXPECT_EQ(Felt("spot1"), "");
}

TEST_F(ContactTest, ShapesAreExact) {
    const std::string cup =
        "PolygonCollider: {points: [[-2, -2], [2, -2], [2, 2], [1, 2], [1, -1], [-1, -1], [-1, 2], [-2, 2]]}";
    // Most pairs would come out wrong if only bounding boxes or corners were compared. Circles at
    // (0.8, 0.8) are 1.13 apart, more than their radii's sum of 1. A box turned by 45 degrees
    // reaches 0.71, so at 1.15 it overlaps one with half width 0.5. The crossed bars hold none of
    // each other's corners, the size 9 box swallows the cup whole, and the cup's hollow and the
    // open edge line are not filled.
    const struct {
        std::string a, b;
        bool overlap;
    } cases[] = {
        {"CircleCollider: ", "at: [0.8, 0.8], CircleCollider: ", false},
        {"CircleCollider: , scale: [-2, 1]", "at: [0, 1.4], CircleCollider: ", true},
        {"BoxCollider: ", "at: [0.9, 0.9], rotation: 45, BoxCollider: ", false},
        {"BoxCollider: ", "at: [1.15, 0], rotation: 45, BoxCollider: ", true},
        {"BoxCollider: {size: [4, 0.2]}", "BoxCollider: {size: [0.2, 4]}", true},
        {"BoxCollider: {size: 9}", cup, true},
        {cup, "BoxCollider: ", false},
        {cup, "at: [1.5, 0], CircleCollider: {radius: 0.1}", true},
        {"EdgeCollider: {points: [[-2, 2], [0, -2], [2, 2]]}", "at: [0, 1.8], BoxCollider: ", false},
        {"EdgeCollider: {points: [[-2, 2], [0, -2], [2, 2]]}", "at: [1, 0], BoxCollider: ", true},
    };
    for (const auto& test : cases) {
        // Opening a scene replaces the one before, so the names a and b can be used again for each
        // case.
        OpenObjects("- {name: a, " + test.a + "}\n- {name: b, " + test.b + "}");
        EXPECT_EQ(Named<Collider>("a").Overlaps(Named<Collider>("b")), test.overlap) << test.a << " / " << test.b;
    }
}

TEST_F(ContactTest, QueriesSkipUnsimulatedBodiesAndFindTheLowestZ) {
    OpenObjects(R"(
- {name: far, at: [0, 0, 1], BoxCollider: }
- {name: near, at: [0, 0, -1], BoxCollider: {size: 2}, Rigidbody: }
- {name: resting, at: [0, 0, -2], Rigidbody: {simulated: false}, children: [{name: tip, BoxCollider: }]})");
    Named<Rigidbody>("near").SetMakesContacts(false);
    // The tip has the lowest z but its body is not simulated, so it is passed over. Near, at -1,
    // wins over far, at 1, and is found even though its contacts are off.
    EXPECT_EQ(Physics::OverlapPoint({0.2f, 0})->Name(), "near");
    EXPECT_FALSE(Physics::OverlapPoint({1.3f, 0}));
    // The circle reaches back to x 0.8, inside near's edge at 1 but short of far's edge at 0.5.
    EXPECT_EQ(Physics::OverlapCircle({1.3f, 0}, 0.5f)->Name(), "near");
    // Asking a collider directly still works while its body is not simulated.
    EXPECT_TRUE(Named<Collider>("tip").Contains({0.2f, 0}));
}

}  // namespace
}  // namespace Engine
