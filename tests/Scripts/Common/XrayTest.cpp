/*
 * Takes the X-ray arm through its entrance, sweep, scan and exit, checking sounds, positions and
 * rendered pixels. The callbacks are attached before EntranceXray, and the tests wait for
 * rotateEndCallBack before they take the handle in earnest, because touches during the sweep do
 * not count. XrayTest uses the plain arm, while MarkFinder derives from XrayBase to try what a
 * department adds: settling on a mark, pictures chosen by breed, and the treated picture at the
 * end.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/XrayBase.h"
#include "Support/PictureTest.h"

namespace Scripts::Common {
namespace {

// The colour of the hidden sprite, which is drawn only inside a sprite mask, so seeing it means
// that the monitor is over it.
constexpr Color kHidden{1, 0, 0};

class XrayTest : public PictureTest {
protected:
    void SetUp() override {
        OpenObjects(R"(
- use: Common/Camera
- use: Common/XrayArm
- {name: hidden, at: [-2, 0], SpriteRenderer: {size: 1, color: [1, 0, 0], sortingOrder: 42, maskInteraction: Inside}})");
        SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
        xray = Named<XrayBase>("xray");
        xray->rotateEndCallBack = {this, [this] { ++sweeps; }};
        xray->firstXrayTouchAction = {this, [this] { ++firstTouches; }};
        xray->xrayOnAction.Add(this, [this] { ++lightings; });
        xray->EntranceXray();
    }
    // An ASSERT here leaves only this helper; the calling test goes on after a timeout.
    void AwaitSweep() {
        ASSERT_TRUE(StepUntil([&] { return sweeps > 0; }));
    }
    Vec2 Handle() { return xray->xrayHandle->Position(); }
    Vec2 Monitor() { return xray->xrayFrame->Position(); }

    Ref<XrayBase> xray;
    int sweeps = 0, firstTouches = 0, lightings = 0;
};

TEST_F(XrayTest, SweepsTwiceOutOfReachAndThenShakesForAttention) {
    Step();
    EXPECT_GT(xray->xrayFrameSkelAnim->Bounds().min.x, 6.4f);
    StepSeconds(2);
    EXPECT_TRUE(IsSoundPlaying("xray_rotate"));
    // The arm is still sweeping, so this tap must not count as the first touch.
    Tap(Handle());
    EXPECT_EQ(firstTouches, 0);

    AwaitSweep();
    // 1 + 173 * 0.02 is 4.46 seconds, with 0.04 allowed either way.
    EXPECT_NEAR(Time::Now(), 1 + 173 * 0.02, 0.04);
    // The monitor moves on an ellipse 3.2 wide and 1.8 high from its centre. 867 degrees are two
    // full turns and 147 more, which puts the rest at about (1.74, -1.51).
    const Vec2 rest(3.2f * std::sin(Radians(867)), 1.8f * std::cos(Radians(867)));
    EXPECT_THAT(Monitor(), IsNear(rest.x, rest.y));
    StepSeconds(3.2);
    // Left alone for 3.2 seconds, the monitor is caught about 0.3 to the left of its rest, in
    // mid-shake.
    EXPECT_NEAR(Monitor().x, rest.x - 0.3f, 0.05f);
    EXPECT_FALSE(IsSoundPlaying("xray_rotate"));
    EXPECT_EQ(sweeps, 1);

    // Taken in mid-shake, it holds still.
    Press(Handle());
    const Vec2 held = Handle();
    StepSeconds(5);
    EXPECT_EQ(Handle(), held);
}

TEST_F(XrayTest, ScansWhileHeldAndSwitchesOnOnlyOnce) {
    AwaitSweep();
    Tap(Handle());
    EXPECT_EQ(xray->xrayFrameSkelAnim->timeScale, 1);
    StepSeconds(1.5);
    // With nobody holding the handle, the monitor's animation stands still; line up the next hold
    // and it runs again.
    EXPECT_EQ(xray->xrayFrameSkelAnim->timeScale, 0);
    Look();
    // The sprite reaches from -0.5 to 0.5 in y, so 0.4 is inside it, near its top edge.
    EXPECT_THAT(PixelAt({-2, 0.4f}), testing::Not(LooksLike(kHidden)));

    Press(Handle());
    DragTo(Handle() + Vec2(-1.5f, 0));
    // The first 1.5 units stay silent; the sound comes with the further unit upward.
    EXPECT_FALSE(IsSoundPlaying("xray_move"));
    DragTo(Handle() + Vec2(0, 1));
    EXPECT_TRUE(IsSoundPlaying("xray_move"));
    DragTo({-2, 0});
    Step();
    Look();
    EXPECT_THAT(PixelAt({-2, 0.4f}), LooksLike(kHidden));
    EXPECT_TRUE(xray->xrayCollider->IsActive() && IsSoundPlaying("xray_scan"));
    EXPECT_EQ(xray->xrayFrameSkelAnim->timeScale, 1);

    Release();
    StepSeconds(2);
    EXPECT_FALSE(xray->xrayCollider->IsActive() || IsSoundPlaying("xray_scan"));
    // The handle was taken twice, by the tap and by the drag, yet both counts stay at 1.
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(lightings, 1);
}

TEST_F(XrayTest, LeavesTheScreenWhollyFromWhereverItWasLeft) {
    AwaitSweep();
    Press(Handle());
    DragTo({-3.5f, 1});
    bool left = false;
    // Called while the handle is still held, so the release that follows must not start the shake
    // again.
    xray->ExitXray({this, [&] { left = true; }}, "xray_off");
    Release();
    EXPECT_FALSE(xray->shakeGuideSequence);
    ASSERT_TRUE(StepUntil([&] { return left; }, 2));
    Step();
    EXPECT_GT(xray->xrayFrameSkelAnim->Bounds().min.x, 6.4f);
    EXPECT_GT(xray->GetComponent<SkeletonAnimation>()->Bounds().min.x, 6.4f);
}

// A department's X-ray, as the bone's and the stomach's are: it looks for the collider tagged "Finish".
class MarkFinder : public XrayBase {
public:
    static void Describe(Fields<MarkFinder>& fields) {
        // The base fields have to be described as well, or the scene could not set them on this
        // class.
        fields.Base<XrayBase>();
        REQUIRED_FIELDS(movableBoundary, animalBoneBundles);
    }
    void OnFirstFrame() override {
        XrayBase::OnFirstFrame();
        WatchPatient();
    }
    void OnContactBegin(Collider& other) override {
        // Contacts made while the arm is not scanning are ignored, so merely passing over the mark
        // does not settle it.
        if (Scanning() && other.Object().tag == "Finish")
            SettleOn(other.Position(), stopScanSound, {this, [this] { ++found; }});
    }
    void Close(Action endCallback) { StartRoutine(CShowTreated(2, std::move(endCallback))); }

    bool stopScanSound = false;
    int found = 0;
};
REGISTER_COMPONENT(MarkFinder);

using XrayMarkTest = GameTest;

TEST_F(XrayMarkTest, TheArmSettlesOnTheMarkShowsThisBreedsPicturesAndThenTheTreatedOne) {
    InputManager& input = InputManager::Instance();
    for (const bool stopScanSound : {false, true}) {
        SCOPED_TRACE(stopScanSound);
        // The breed is set before the scene opens, so it is there from the arm's first frame.
        GameData::Instance().SetCurrentMapData({EActivityKind::Bone, EAnimalKind::Poodle, EColor::Grey});
        OpenObjects(R"(
- use: Common/Camera
- {name: boundary, BoxCollider: }
- {name: mark, tag: Finish, at: [-2, 0.5], CircleCollider: {radius: 0.25}}
- {name: labrador, active: false, children: [{name: broken}, {name: set, active: false}]}
- {name: poodle, active: false, children: [{name: broken}, {name: set, active: false}]}
- use: Common/XrayArm
  with: {class: MarkFinder}
  MarkFinder: {movableBoundary: boundary, animalBoneBundles: [labrador, poodle]})");
        SoundManager::Instance().InitSoundSourceData(LoadAsset<SoundSourceData>("Common/common"));
        auto& xray = Named<MarkFinder>("xray");
        xray.stopScanSound = stopScanSound;
        bool swept = false;
        xray.rotateEndCallBack = {&xray, [&] { swept = true; }};
        xray.EntranceXray();
        ASSERT_TRUE(StepUntil([&] { return swept; }));
        // The boundary is in force while the handle can be dragged, and has to be withdrawn once
        // the arm has settled.
        EXPECT_EQ(input.MovableBoundary.Get(), &Named<BoxCollider>("boundary"));

        Press(xray.xrayHandle->Position());
        DragTo({-2, 0.5f});
        ASSERT_TRUE(StepUntil([&] { return xray.found == 1; }, 3));
        Release();
        StepSeconds(1);
        EXPECT_THAT(xray.xrayHandle->Position(), IsNear(-2, 0.5f));
        EXPECT_FALSE(xray.handleUserInput->IsEnabled() || Named("boundary").IsActive() || input.MovableBoundary);
        // The third argument's counterpart in the sound: true silences the scan on settling, false
        // lets it play on.
        EXPECT_EQ(IsSoundPlaying("xray_scan"), !stopScanSound);
        EXPECT_TRUE(Named("poodle").IsActive());
        EXPECT_FALSE(Named("labrador").IsActive());

        bool left = false;
        xray.Close({&xray, [&] { left = true; }});
        Step();
        // Child 0 is the broken picture and child 1 the set one; closing swaps them before the arm
        // leaves.
        EXPECT_TRUE(Named("poodle").Child(1).IsActive());
        EXPECT_FALSE(Named("poodle").Child(0).IsActive());
        ASSERT_TRUE(StepUntil([&] { return left; }, 5));
        EXPECT_FALSE(Named("poodle").IsActive());
        EXPECT_EQ(xray.found, 1);
    }
}

}  // namespace
}  // namespace Scripts::Common
