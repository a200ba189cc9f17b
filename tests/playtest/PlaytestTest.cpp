/*
 * Plays a small scene made of YAML text and checks the report, the trace and the screenshots that
 * come of it, then checks apart from that what counts as seen. PlayIn writes the scenes, adds
 * their folder to the content and plays from "Ward"; a run gets on when Ward::Leave loads
 * "Corridor". The fields handed to PlayIn decide whether a drag or mere waiting can bring that
 * about, and each test picks them to allow or rule out one way.
 */
#include <regex>

#include "Engine/Storage/Files.h"
#include "Frame/Run.h"
#include "Module/Input/Scripts/UserInput.h"
#include "Support/GameTest.h"

namespace Playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Left when the tool's tip is let go on a sore that wanders, or by itself when the scene data says so.
class Ward : public Component {
public:
    static void Describe(Fields<Ward>& fields) {
        fields.Optional("patience", &Ward::patience).Optional("reach", &Ward::reach).Method("Leave", &Ward::Leave);
    }
    void OnCreate() override {
        // The distance must be less than reach, so with a reach of 0 no release ever counts, not
        // even one right on the sore.
        Find<Brelo::Module::Input::UserInput>()->onRelease.Add(this, [this] {
            if (distance(Named("tip")->Position(), Named("sore")->Position()) < reach) Leave();
        });
        // With the default of 0 no timer is started, and the scene does not leave by itself.
        if (patience > 0) After(patience, [this] { Leave(); });
    }
    // The sore swings between x = 2.5 and x = 3.5, once in about 6.3 seconds, and keeps its
    // height.
    void OnUpdate() override { Named("sore")->SetX(3 + 0.5f * std::sin(Time::Now())); }
    void Leave() { Scenes::Load("Corridor"); }

    float patience = 0;
    float reach = 0.1f;
};
REGISTER_COMPONENT(Ward);

// The tip sits at (0.5, 1) from the tool's middle, so for a sore at (3, 1) the tool itself has to
// end at (2.5, 0).
Gesture PlayWard(const Errand&) { return Drag("dab", Named("tool")).By(Named("tip")).To(Named("sore")); }
REGISTER_PLAYER(PlayWard, "Ward");

// The middle of the tool lies under another target.
Report PlayIn(const std::string& wardFields, Options options) {
    // Static, so that the folder outlives the call and serves later ones too; each call writes the
    // Ward scene again with its own fields.
    static const TemporaryFolder content;
    Files::Replace(content.Path() / "Corridor.scene.yaml", "objects: []");
    // The fields are pasted in as a YAML flow map, so they need their own braces, as in "{reach:
    // 0}"; the brace added at the end closes the ward object. The lid has a radius of 0.3 over the
    // tool's 0.8, which leaves a ring around it to take hold of.
    Files::Replace(content.Path() / "Ward.scene.yaml", R"(
objects:
  - use: Common/Camera
  - {name: sore, at: [3, 1], CircleCollider: {radius: 0.2}}
  - name: tool
    at: [-3, -1]
    CircleCollider: {radius: 0.8}
    SpriteRenderer: {sortingOrder: 1}
    UserInput: {useDrag: true}
    children: [{name: tip, at: [0.5, 1]}]
  - {name: lid, at: [-3, -1], CircleCollider: {radius: 0.3}, SpriteRenderer: {sortingOrder: 2}, UserInput: }
  - use: Common/Canvas
    children:
      - {name: leave, use: Common/RoundButton, with: {sprite: "Common/ui#close"}, at: [-500, 280], BackKey: ,
         CustomUIButton: {onComplete: ward.Leave}}
  - {name: ward, Ward: )" + wardFields + "}");
    Content::AddRoot(content.Path());
    options.scene = "Ward";
    return Play(options);
}

TEST(Playtest, LandsAPartOnAMovingTargetAtTheFirstTry) {
    for (const Options& options : {Options{}, Options{.size = {2400, 1080}, .touch = true}}) {
        const Report report = PlayIn("{}", options);
        EXPECT_TRUE(report.Passed()) << report.ToText();
        EXPECT_THAT(report.scenes, ElementsAre("Ward", "Corridor"));
        EXPECT_LT(report.gameSeconds, 3.5);
    }
}

// The real window's trial finds what a gesture took hold of and went to by the names and places of the game's own line
// of what is in view, and follows the goal as it moves.
TEST(Playtest, TracesWhatEachGestureTakesAndFollowsWhereItGoes) {
    const TemporaryFolder folder;
    // Has to be there before the run, and at Debug level, to catch the lines of what is in view.
    const Log::Capture seen(Log::Level::Debug);
    EXPECT_TRUE(PlayIn("{}", {.trace = folder.Path() / "trace"}).Passed());
    const std::string trace = Files::Read(folder.Path() / "trace");

    std::smatch aim;
    // Both coordinates of the tool are captured, but only the height of the sore, since its x has
    // changed by the time another line is written.
    ASSERT_TRUE(std::regex_search(trace, aim, std::regex("\naim dab; tool (\\d+ \\d+); sore \\d+ (\\d+)\n")));
    // The tool waits to be taken, and the sore goes to and fro.
    const auto inView = std::ranges::find_if(
        seen.lines, [](const std::string& line) { return line.find("; tool ") != std::string::npos; });
    ASSERT_NE(inView, seen.lines.end());
    EXPECT_THAT(*inView, HasSubstr("; tool " + aim[1].str() + " "));
    EXPECT_TRUE(std::regex_search(*inView, std::regex("; sore \\d+ " + aim[2].str() + " "))) << *inView;

    std::set<std::string> goals;
    bool arrived = false;
    // The first group matches only where the line says "there"; the second is the sore's x, the
    // coordinate that moves.
    const std::regex point("\\d+\\.\\d+ (?:move|up) \\d+ \\d+( there)?; sore (\\d+) \\d+");
    for (auto line = std::sregex_iterator(trace.begin(), trace.end(), point); line != std::sregex_iterator(); ++line) {
        arrived |= (*line)[1].matched;
        goals.insert((*line)[2]);
    }
    EXPECT_TRUE(arrived);
    // A goal fixed at the start would leave a single x in the set.
    EXPECT_GT(goals.size(), 2u) << trace;
}

TEST(Playtest, NamesTheStepThatNeverEndsWhichTheMonkeyDoesNotLeaveEither) {
    const TemporaryFolder shots;
    // A reach of 0 rules out the drag and there is no patience, so "dab" cannot end however often
    // it is tried.
    const Report report = PlayIn("{reach: 0}", {.size = {160, 90}, .shots = shots.Path(), .monkeySeconds = 60});
    EXPECT_EQ(report.result, Result::Stuck);
    EXPECT_THAT(report.errors, ElementsAre(AllOf(HasSubstr("stuck in Ward at step \"dab\""), HasSubstr("lid"))));
    EXPECT_GT(report.monkeySeconds, 55);
    EXPECT_TRUE(exists(shots.Path() / "sheet.png"));
}

TEST(Playtest, IdlingFindsAStepThatGoesByUntouched) {
    EXPECT_THAT(PlayIn("{}", {.idleSeconds = 20}).errors, IsEmpty());
    // Ten seconds of patience run out within the twenty of idling, so the scene leaves with nobody
    // touching it.
    EXPECT_THAT(PlayIn("{patience: 10}", {.idleSeconds = 20}).errors, ElementsAre(HasSubstr("untouched")));
}

TEST(Playtest, PressesBackAtItsTime) {
    // The drag cannot succeed here, so the run passes only if the back key reaches the leave
    // button, which calls ward.Leave.
    const Report report = PlayIn("{reach: 0}", {.backAt = 5});
    EXPECT_TRUE(report.Passed()) << report.ToText();
    EXPECT_NEAR(report.gameSeconds, 6.5, 0.5);
}

// A child goes only for what shows: in a close-up, only what its window lets through.
class Sight : public GameTest {
protected:
    // The mask covers sorting orders 100 to 107. "inside" and "hidden" at 104 fall in that range,
    // the latter beside the window; "under" at 99 falls below it, so no mask lets it through
    // although it lies in the middle.
    Sight() {
        OpenObjects(R"(
- {use: Common/Camera}
- {name: window, SpriteMask: {sprite: "Common/fixtures#popup_back", backSortingOrder: 100, frontSortingOrder: 107}}
- {name: open, SpriteRenderer: {sprite: "Common/ui#close", sortingOrder: 1}}
- {name: far, at: [9, 0], SpriteRenderer: {sprite: "Common/ui#close", sortingOrder: 1}}
- {name: inside, SpriteRenderer: {sprite: "Common/ui#close", sortingOrder: 104, maskInteraction: Inside}}
- {name: hidden, at: [5.5, 0], SpriteRenderer: {sprite: "Common/ui#close", sortingOrder: 104, maskInteraction: Inside}}
- {name: under, SpriteRenderer: {sprite: "Common/ui#close", sortingOrder: 99, maskInteraction: Inside}}
)");
        Step();
    }
};

TEST_F(Sight, SeesWhatIsOnTheScreenAndInsideTheWindowThatCutsIt) {
    for (const auto& [name, seen] :
         {std::pair("open", true), {"far", false}, {"inside", true}, {"hidden", false}, {"under", false}}) {
        EXPECT_EQ(IsSeen(Named(name)), seen) << name;
    }
    // A sprite that shows only inside a mask shows nowhere once the mask is gone.
    Named("window").SetActive(false);
    EXPECT_FALSE(IsSeen(Named("inside")));
}

}  // namespace
}  // namespace Playtest
