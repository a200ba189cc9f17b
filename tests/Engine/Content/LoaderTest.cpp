/*
 * Checks how object descriptions in YAML become live objects, what errors faulty ones raise and
 * how a held scene waits. The suite writes a template and a scene into a folder of its own and
 * adds it as a content root; the tests then open objects or the scene and inspect what comes out.
 */
#include <fstream>

#include "Support/GameTest.h"

namespace Engine {
namespace {

// Has one field of each kind that the tests load: number, enum, reference, event and prefab.
class Knob : public Component {
public:
    enum class Mood { Calm, Sad };
    static void Describe(Fields<Knob>& fields) {
        fields.Required("size", &Knob::size).Optional("mood", &Knob::mood).Optional("twin", &Knob::twin);
        fields.Optional("onTurn", &Knob::onTurn).Optional("spare", &Knob::spare).Method("Grow", &Knob::Grow);
    }
    void Grow() { ++size; }

    float size = 0;
    Mood mood = Mood::Calm;
    Ref<Knob> twin;
    Event<> onTurn;
    Prefab spare;
};
REGISTER_COMPONENT(Knob);

class Loader : public GameTest {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "Pair.template.yaml") << "params: {size: 1}\n"
                                                          "Knob: {size: $size, twin: inner}\n"
                                                          "children: [{name: inner, Knob: {size: 7}}]\n";
        std::ofstream(Folder() / "Held.scene.yaml") << "objects: [{name: held}]\n";
        Content::AddRoot(Folder());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Folder()); }
    // The process id keeps test processes that run at once out of each other's folder.
    static std::filesystem::path Folder() { return testing::TempDir() + "loader" + std::to_string(getpid()); }
};

TEST_F(Loader, TemplatesTakeParametersOverridesAndTheirOwnReferences) {
    OpenObjects(R"(
- name: pair_${n}
  each: [{size: 2}, {size: 3}]
  use: Pair
  with: {size: $size}
  Knob: {mood: Sad, onTurn: inner.Grow, spare: Pair}
  children: [{name: inner, at: [$i, 0]}]
)");
    Knob& second = Named<Knob>("pair_2");
    // The event calls Grow on the second pair's own inner knob: its 7 from the template becomes 8,
    // while the outer one keeps the 3 from its parameter.
    second.onTurn();
    EXPECT_EQ(second.size, 3);
    EXPECT_EQ(second.mood, Knob::Mood::Sad);
    EXPECT_EQ(second.twin->Object().Path(), "pair_2/inner");
    EXPECT_EQ(second.twin->size, 8);
    // $i counts from 0, though the name's n counts from 1, so the second pair puts its inner child
    // at 1.
    EXPECT_THAT(second.twin->Position(), IsNear(1, 0));
    EXPECT_THAT(second.spare.Instantiate({4, 5}, second).Position(), IsNear(4, 5));
}

TEST_F(Loader, FaultsNameTheFileLineAndField) {
    // Reported lines are one higher than in these strings: sise, on the third line, is at test:4.
    // In the case with two pairs each brings an inner, so the name alone does not decide.
    const std::pair<const char*, const char*> cases[] = {
        {"- Knob:\n    size: 1\n    sise: 2", "test:4: sise: unknown field"},
        {"- Knob: {size: big}", "test:2: size: \"big\" is not a number"},
        {"- Knob:", "test:2: Knob: needs \"size\""},
        {"- Knob: {size: 1, mood: Cross}", "test:2: mood: \"Cross\" is no Mood"},
        {"- Knob: {size: 1, twin: nobody}", "test:2: twin: there is no object"},
        {"- {use: Pair}\n- {use: Pair}\n- Knob: {size: 1, twin: inner}", "test:4: twin: \"inner\" could be"},
        {"- Nob:", "test:2: Nob: unknown component"},
        {"- use: Missing", "test:2: use: there is no Missing.template.yaml"},
        {"- {use: Pair, with: {colour: 1}}", "test:2: colour: Pair has no such parameter"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { OpenObjects(yaml); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
}

TEST_F(Loader, AHeldSceneWaitsForItsActivation) {
    const SceneLoad load = Scenes::LoadHeld("Held");
    StepSeconds(1);
    // Loading halts at 0.9 and creates no object of the scene until activation is allowed; one
    // step then completes it.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(GameObject::FindByName("held"));
    load.AllowActivation();
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Held");
}

}  // namespace
}  // namespace Engine
