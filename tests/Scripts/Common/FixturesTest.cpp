/*
 * Tries the shared fixtures one at a time: gauges, bin, tray, pulled object, popup, tutorial and
 * the ready-made motions. Each test describes a small scene as text, which Open puts behind a
 * camera and steps once before anything is looked up by name. The tests then call the fixture
 * directly, step the clock to just before and just after an expected moment, and compare
 * positions, counts and callbacks.
 */
#include "Scripts/Common/CommonSlideTray.h"
#include "Scripts/Common/DelayStraightMove.h"
#include "Scripts/Common/Kit.h"
#include "Scripts/Common/Tutorial.h"
#include "Support/GameTest.h"

namespace Pomuru_Vetaria::Scripts {
namespace {

using testing::ElementsAre;

class Fixtures : public GameTest {
protected:
    void Open(const std::string& objects) {
        SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
        OpenObjects("- use: Common/Camera\n" + objects);
        Step();
    }
};

TEST_F(Fixtures, TheGaugeCountsOnlyWhenInLightsOneMilestoneACallAndReportsFullOnce) {
    Open("- {use: Common/ScreenGauge, with: {milestones: [2, 3]}}");
    Gauge& gauge = Named<Gauge>("gauge");
    std::vector<int> reports;
    // The report carries the index of the milestone reached, or kFull.
    const Gauge::Report note(this, [&](int report) { reports.push_back(report); });
    gauge.GaugeIn();
    gauge.FillGauge(4, note);
    StepSeconds(1);
    EXPECT_THAT(gauge.Position(), IsNear(-5.595, -0.36));
    // The fill made during the slide was dropped, not saved for later.
    EXPECT_EQ(gauge.gaugeCount, 0);

    gauge.FillGauge(4, note);
    EXPECT_THAT(reports, ElementsAre(0));
    for (int i = 0; i < 3; ++i) gauge.FillGauge(4, note);
    // Three more calls add only index 1, so a milestone once lit is not reported again. Full is
    // not told yet at this point.
    EXPECT_THAT(reports, ElementsAre(0, 1));
    StepSeconds(0.6);
    gauge.FillTimeGauge(1, note);
    EXPECT_THAT(reports, ElementsAre(0, 1, Gauge::kFull));
    EXPECT_FLOAT_EQ(gauge.barIcon->LocalPosition().y, gauge.gaugeMaxLocalPosition->LocalPosition().y);
}

// Time fills a gauge whether or not it is in; each milestone lights once, and full is told at once and once only.
TEST_F(Fixtures, AWorldGaugeSlidesInAndOutAndTimeFillsItToItsMilestonesAndFull) {
    Open("- {use: Common/Gauge, at: [3, 1], with: {milestones: [2, 6]}}");
    Gauge& gauge = Named<Gauge>("gauge");
    std::vector<int> reports;
    const Gauge::Report note(this, [&](int report) { reports.push_back(report); });
    gauge.FillTimeGauge(3, note);
    EXPECT_THAT(reports, ElementsAre(0));
    // The bar runs from -1.6 to 1.7, and 3 of 10 seconds put it at -1.6 + 0.99 = -0.61.
    EXPECT_FLOAT_EQ(gauge.barIcon->LocalPosition().y, -1.6f + 3.3f * 0.3f);

    int ins = 0, outs = 0;
    gauge.WorldGaugeIn(4, {this, [&] { ++ins; }});
    EXPECT_TRUE(gauge.bGaugeIn);
    // The gauge counts as in from the start of the slide, although it still stands at its outer
    // place.
    EXPECT_THAT(gauge.Position(), IsNear(-8.4f, 1));
    StepSeconds(0.75);
    EXPECT_THAT(gauge.Position(), IsNear(4, 1));
    EXPECT_EQ(ins, 1);

    // After the first 3, adding 4 makes 7 and passes the milestone at 6; 3 more make 10, which is
    // full. The last second changes neither the count, the bar nor the reports.
    for (const float seconds : {4.0f, 3.0f, 1.0f}) gauge.FillTimeGauge(seconds, note);
    EXPECT_THAT(reports, ElementsAre(0, 1, Gauge::kFull));
    EXPECT_EQ(gauge.gaugeCount, 10);
    EXPECT_FLOAT_EQ(gauge.barIcon->LocalPosition().y, 1.7f);

    gauge.WorldGaugeOut({this, [&] { ++outs; }});
    StepSeconds(0.9);
    // The callback belongs to the end of the slide: nothing at 0.9 seconds, one call by 1.05.
    EXPECT_EQ(outs, 0);
    StepSeconds(0.15);
    EXPECT_THAT(gauge.Position(), IsNear(-8.4f, 1));
    EXPECT_EQ(outs, 1);
}

TEST_F(Fixtures, EveryThrowIntoTheBinEndsOnceHoweverSoonTheNextComes) {
    Open("- {use: Common/TrashBox, children: [{name: a, at: [1, 1]}, {name: b, at: [1, 1]}]}");
    TrashBox& bin = Named<TrashBox>("trashBox");
    EXPECT_FLOAT_EQ(bin.Position().y, -8.6f);
    bin.BoxIn();
    StepSeconds(0.4);
    // The bin takes nothing while it is still rising; its collider comes on between 0.4 and 0.6
    // seconds.
    EXPECT_FALSE(bin.GetComponent<BoxCollider>()->IsEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(bin.GetComponent<BoxCollider>()->IsEnabled());

    std::string ends;
    for (const std::string item : {"a", "b"}) {
        // `item` is captured by value, because the callback can run after this pass of the loop is
        // over. The second throw starts 0.2 seconds after the first, while that one may still be
        // flying.
        bin.ThrowTrash(Named(item), {}, {this, [&ends, item] { ends += item; }});
        StepSeconds(0.2);
    }
    StepSeconds(2);
    EXPECT_EQ(ends, "ab");
    bin.ThrowTrash(Named("a"), {&Named("a"), &GameObject::Destroy}, {this, [&ends] { ends += "c"; }});
    StepSeconds(2);
    EXPECT_EQ(ends, "abc");
    // Overlapping throws must not leave the bin stretched or shrunk.
    EXPECT_THAT(bin.LocalScale(), IsNear(1, 1));
}

TEST_F(Fixtures, TrayItemsMoveOnlyOnceTheTrayIsInAndJumpBack) {
    Open("- use: Common/Tray");
    CommonSlideTray& tray = Named<CommonSlideTray>("tray");
    tray.InitSlideTray(LoadAsset<Atlas>("Common/fixtures"), "tray");
    // Items are taken only after InitSlideTray has set up the tray.
    TrayObjectBase& item = *tray.onTrayObjects.at(1)->GetComponent<TrayObjectBase>();
    tray.TrayIn();
    StepSeconds(0.4);
    EXPECT_FALSE(item.bodyInput->IsEnabled());
    StepSeconds(0.2);
    // Read once the tray has come to rest, since the item travels with it.
    const Vec2 home = item.Position();
    Drag(home, {0, 0});
    EXPECT_THAT(item.Position(), IsNear(0, 0));
    item.ReturnToLocalPosition();
    StepSeconds(0.6);
    EXPECT_THAT(item.Position(), IsNear(home.x, home.y));
}

TEST_F(Fixtures, APulledObjectCreepsWithTheDragsShareTowardsItsGoalAndArrivesOnce) {
    Open("- {name: tick, at: [0, 1], DelayStraightMove: {goalPoint: goal}}\n- {name: goal}");
    DelayStraightMove& tick = Named<DelayStraightMove>("tick");
    int arrivals = 0;
    tick.onReach.Add(this, [&] { ++arrivals; });
    // The goal lies straight below. Five units that way count as one full step of 0.025, at 60
    // degrees half of it, and at 180 degrees nothing, which leaves 0.9625.
    for (const float degrees : {0, 60, 180}) tick.SetDistance({}, Rotated({0, -5}, degrees));
    EXPECT_NEAR(tick.remainPer, 1 - 0.025 - 0.0125, 1e-4);
    const Log::Capture notes(Log::Level::Debug);
    // 0.9625 / 0.025 is 38.5, so the 39th call arrives and eleven more follow. They must not
    // report again, log again or take the rest below zero.
    for (int i = 0; i < 50; ++i) tick.SetDistance({}, {0, -1});
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(notes.lines, testing::SizeIs(1));
    EXPECT_EQ(tick.remainPer, 0);
}

TEST_F(Fixtures, ThePopupOpensAndClosesAndATutorialForgetsItsListeners) {
    Open("- use: Common/ZoomPopup\n- use: Common/Tutorial");
    IngamePopUp& popup = Named<IngamePopUp>("popup");
    popup.PopUp();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup.popUpBackGround->color.a, 0.35f);
    popup.PopOut();
    StepSeconds(0.5);
    EXPECT_FALSE(popup.popUp->IsActive() || popup.popUpBackGround->Object().IsActive());

    Tutorial& tutorial = Named<Tutorial>("tutorial");
    int presses = 0;
    tutorial.pressEvent.Add(this, [&] { ++presses; });
    // The listener is added once, before both rounds, and hears only the first tap. Whoever needs
    // it in a later round has to add it again.
    for (int round = 0; round < 2; ++round) {
        tutorial.SetTutorial(true);
        Tap({0, 0});
        tutorial.SetTutorial(false);
    }
    EXPECT_EQ(presses, 1);
}

TEST_F(Fixtures, MotionsKeepTheirTimingAndEndWhereTheyBegan) {
    using namespace UISetter;
    const std::pair<std::function<Tween(ObjectRef)>, double> cases[] = {
        {[](ObjectRef o) { return TweenTouchGuideWithScale(o, 1); }, 4.8},
        {[](ObjectRef o) { return TweenTouchGuideRotate(o, 2, "", false); }, 7.6},
        {[](ObjectRef o) { return TweenShakeLoop(o, "", 1, 2, true); }, 8},
        {[](ObjectRef o) { return TweenBlink(o->GetComponent<SpriteRenderer>(), "pop", 2, 1); }, 3.5},
        {[](ObjectRef o) { return TweenWrongRotate(o); }, 0.4},
        {[](ObjectRef o) { return BounceScaleEvent(o); }, 0.3},
        {[](ObjectRef o) {
             // The jump's goal is the thing's own position, so it too must end where it began.
             return CustomJumpSequence(o, {1, 2}, 2, 0.5f);
         },
         0.5},
        {[](ObjectRef o) { return SetDragGuideSeq(o, true, false); }, 3.6},
        {[](ObjectRef o) { return TweenTouchGuideWithCustomScale(o, 1.3f, 1.5f, "", 1, true); }, 0.8},
        {[](ObjectRef o) { return LoopBounceSequence(o, Vec2(0.8f), 0.9f, 2, false); }, 1.2},
    };
    for (const auto& [build, seconds] : cases) {
        Open("- {name: thing, at: [1, 2], scale: 0.8, SpriteRenderer: }");
        const double start = Time::Now();
        const Tween motion = build(Named("thing"));
        StepUntil([&] { return motion.IsDone(); });
        // The tolerance of 0.02 seconds is a little more than one frame at 60 a second.
        EXPECT_NEAR(Time::Now() - start, seconds, 0.02);
        // A corner point shows position, rotation and scale at once: (1, 2) plus 0.8 times (1, 1)
        // is (1.8, 2.8), and a leftover turn or stretch would move it.
        EXPECT_THAT(Named("thing").ToWorld() * Vec2(1, 1), IsNear(1.8, 2.8)) << seconds;
    }
}

TEST_F(Fixtures, PulsesAndBouncesReachTheirScales) {
    using namespace UISetter;
    Open("- {name: thing, scale: 0.8}");
    GameObject& thing = Named("thing");
    const auto widest = [&](const Tween& motion) {
        Vec2 peak = thing.LocalScale();
        // The comma first updates the peak and then returns whether the motion is done, so every
        // frame is measured, the last one included.
        StepUntil([&] { return peak = glm::max(peak, thing.LocalScale()), motion.IsDone(); });
        return peak;
    };
    // The scales multiply the one the thing starts with: the larger, 1.5, times 0.8 gives a peak
    // of 1.2.
    EXPECT_THAT(widest(TweenTouchGuideWithCustomScale(thing, 1.3f, 1.5f, "", 1, true)), IsNear(1.2f, 1.2f));
    const Tween bounce = LoopBounceSequence(thing, Vec2(0.8f), 0.9f, 1, false);
    Vec2 squashed = thing.LocalScale();
    StepUntil([&] { return squashed.y = std::min(squashed.y, thing.LocalScale().y), bounce.IsDone(); });
    // Likewise 0.9 of 0.8 is 0.72. The lowest point can fall between two frames, hence the small
    // tolerance.
    EXPECT_NEAR(squashed.y, 0.72f, 0.005f);
    EXPECT_THAT(thing.LocalScale(), IsNear(0.8f, 0.8f));
}

}  // namespace
}  // namespace Pomuru_Vetaria::Scripts
