/*
 * Resizes the screen and checks that cameras, canvas, pinned objects and bars follow it. A table
 * gives the expected numbers for five shapes of screen, and a picture test looks at the bars
 * themselves. The last tests cover cameras that draw a background behind the main one, which
 * follow its zoom and, when asked, its bars.
 */
#include "Engine/Graphics/Screen.h"
#include "Module/Resolution/CanvasScalerMatch.h"
#include "Module/Resolution/ZoomInOutManager.h"
#include "Support/PictureTest.h"

namespace Brelo::Module::Resolution {
namespace {

using ScreenFittingTest = GameTest;

TEST_F(ScreenFittingTest, FollowsEveryShapeOfScreenAsItIsResized) {
    OpenObjects(R"(
- use: Common/Camera
- {name: canvas, Canvas: , CanvasScaler: , CanvasScalerMatch: }
- {name: pin, BoxCollider: {size: [2, 1]}, SpriteAdjustment: {collider: ., preset: TopRight, offset: [0, -0.1]}})");
    // Between 4:3 and 13:6 the picture fills the screen; beyond that it gets bars. At 2400x1080 it
    // is 2340 wide, leaving 30 pixels a side, and 30 / 2400 = 0.0125. At 1000x800 it is 750 high,
    // leaving 25 above and below, and 25 / 800 = 0.03125. Screens narrower than 16:9 keep the half
    // width of 6.4 and grow taller: 6.4 * 1000 / 1600 = 4.
    const struct {
        int width, height;
        float size;
        Vec2 realSize, resolution, viewportCorner;
        float match;
    } cases[] = {{1280, 720, 3.6f, {6.4f, 3.6f}, {1280, 720}, {0, 0}, 1},
                 {1024, 768, 4.8f, {6.4f, 4.8f}, {1024, 768}, {0, 0}, 0},
                 {2400, 1080, 3.6f, {7.8f, 3.6f}, {2340, 1080}, {0.0125f, 0}, 1},
                 {1000, 800, 4.8f, {6.4f, 4.8f}, {1000, 750}, {0, 0.03125f}, 0},
                 {1600, 1000, 4, {6.4f, 4}, {1600, 1000}, {0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_NEAR(Camera::Main()->orthographicSize, c.size, 1e-4);
        EXPECT_THAT(Camera::Main()->viewport.min, IsNear(c.viewportCorner.x, c.viewportCorner.y));
        EXPECT_THAT(Camera::Main()->View().max, IsNear(c.realSize.x, c.realSize.y));
        EXPECT_THAT(ResolutionManager::Instance().GameRealSize(), IsNear(c.realSize.x, c.realSize.y));
        EXPECT_THAT(ResolutionManager::Instance().GameRealResolution(), IsNear(c.resolution.x, c.resolution.y));
        EXPECT_EQ(Named<CanvasScaler>("canvas").matchWidthOrHeight, c.match);
        // The collider is 2 by 1, so its centre lies 1 and 0.5 inside the corner; the offset takes
        // another 0.1 off the height.
        EXPECT_THAT(Named("pin").Position(), IsNear(c.realSize.x - 1, c.realSize.y - 0.6f));
    }

    int changes = 0;
    ResolutionManager::Instance().OnChangedResolution.Add(this, [&] { ++changes; });
    Step(3);
    // Steps without a resize must report nothing.
    EXPECT_EQ(changes, 0);
    Screen::SetSize(1280, 720);
    Step(3);
    // One resize is reported twice, so a listener must bear being called again for the same size.
    EXPECT_EQ(changes, 2);
}

using ScreenBarsTest = PictureTest;

TEST_F(ScreenBarsTest, AScreenTooWideHasBarsInTheGamesInkNotBlack) {
    OpenObjects("- use: Common/Camera");
    Screen::SetSize(2400, 1080);
    Step();
    Look();
    // The bars are 30 pixels wide, so columns 4 and 2395 fall inside the left and right ones.
    EXPECT_THAT(ScreenPixel(4, 540), LooksLike(ResolutionManager::BAR_COLOR));
    EXPECT_THAT(ScreenPixel(2395, 540), LooksLike(ResolutionManager::BAR_COLOR));
    EXPECT_THAT(ScreenPixel(1200, 540), LooksLike(Camera::Main()->backgroundColor));
}

TEST_F(ScreenFittingTest, TheBackgroundCameraFollowsTheZoom) {
    OpenScene("ZoomSampleScene");
    // The label names what the next press will do: after zooming in to 1.8 it reads "Zoom Out".
    for (const auto& [size, label] : {std::pair(1.8f, "Zoom Out"), {3.6f, "Zoom In"}}) {
        Named<Button>("zoom").onClick();
        // The button is locked while the zoom runs, so that a second press can't start another;
        // 1.1 seconds see it finished.
        EXPECT_FALSE(Named<Button>("zoom").Interactable());
        StepSeconds(1.1);
        EXPECT_NEAR(Named<Camera>("backgroundCamera").orthographicSize, size, 1e-4);
        EXPECT_EQ(Named<Text>("label").GetText(), label);
    }
}

TEST_F(ScreenFittingTest, ABackgroundCameraKeepsToTheBarsOnlyWhenAsked) {
    OpenObjects(R"(
- use: Common/Camera
- {name: filling, Camera: {isMain: false, depth: -1}, BackgroundCameraAutoSize: }
- {name: within, Camera: {isMain: false, depth: -1}, BackgroundCameraAutoSize: {followViewport: true}})");
    // An upright screen is far narrower than 4:3, so the main camera has bars above and below.
    Screen::SetSize(800, 1280);
    Step(2);
    EXPECT_GT(Camera::Main()->viewport.min.y, 0);
    // By default a background camera covers the whole screen, the bars' area included.
    EXPECT_EQ(Named<Camera>("filling").viewport.min.y, 0);
    EXPECT_THAT(Named<Camera>("within").viewport.min, IsNear(0, Camera::Main()->viewport.min.y));
    EXPECT_NEAR(Named<Camera>("within").orthographicSize, Camera::Main()->orthographicSize, 1e-4);
}

}  // namespace
}  // namespace Brelo::Module::Resolution
