#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/XrayBase.h"
#include "Support/PictureTest.h"

namespace Scripts::Common {
namespace {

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
    Tap(Handle());
    EXPECT_EQ(firstTouches, 0);

    AwaitSweep();
    EXPECT_NEAR(Time::Now(), 1 + 173 * 0.02, 0.04);
    const Vec2 rest(3.2f * std::sin(Radians(867)), 1.8f * std::cos(Radians(867)));
    EXPECT_THAT(Monitor(), IsNear(rest.x, rest.y));
    StepSeconds(3.2);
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
    EXPECT_EQ(xray->xrayFrameSkelAnim->timeScale, 0);
    Look();
    EXPECT_THAT(PixelAt({-2, 0.4f}), testing::Not(LooksLike(kHidden)));

    Press(Handle());
    DragTo(Handle() + Vec2(-1.5f, 0));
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
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(lightings, 1);
}

TEST_F(XrayTest, LeavesTheScreenWhollyFromWhereverItWasLeft) {
    AwaitSweep();
    Press(Handle());
    DragTo({-3.5f, 1});
    bool left = false;
    xray->ExitXray({this, [&] { left = true; }}, "xray_off");
    Release();
    EXPECT_FALSE(xray->shakeGuideSequence);
    ASSERT_TRUE(StepUntil([&] { return left; }, 2));
    Step();
    EXPECT_GT(xray->xrayFrameSkelAnim->Bounds().min.x, 6.4f);
    EXPECT_GT(xray->GetComponent<SkeletonAnimation>()->Bounds().min.x, 6.4f);
}

}  // namespace
}  // namespace Scripts::Common
