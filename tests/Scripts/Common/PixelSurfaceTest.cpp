/*
 * Rubs, paints and uncovers small pictures with a scripted pointer or a moving tip object, then
 * judges the result by the share of pixels done and by the colours on screen. Open builds the
 * scene, gives the surface its picture and runs SketchInit before SketchStart. A pointer stroke
 * also needs isTouchReady, which the tests set themselves, while the touchless calls do without
 * it. Completions are counted through onPaintComplete and arrive only after some time, so the
 * tests step on before they look.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/ScriptedPointer.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Scripts/Common/Cover.h"
#include "Scripts/Common/Painting.h"
#include "Scripts/Common/Scratch.h"
#include "Support/PictureTest.h"

namespace Scripts::Common {
namespace {

// Has to match the camera's backgroundColor in Open: seeing this colour is how a test knows that a
// pixel is cut away or not yet painted.
constexpr Color kBehind{0, 0, 1};

// The surface is a white square of 2 x 2 units round (1, 0), on blue.
class PixelSurfaceTest : public PictureTest {
protected:
    // The fields go inside the braces of the surface component. The extra text follows the surface
    // object, so a text that starts with "- " adds objects to the scene, and one indented by two
    // spaces, such as "  children:", still belongs to the surface.
    template <class Surface>
    Surface& Open(const std::string& fields = "", const std::string& more = "", int density = 1) {
        OpenObjects(fmt::format(R"(
- {{use: Common/Camera, Camera: {{backgroundColor: "#0000ff"}}}}
- {{name: tip}}
- {{name: cured, SpriteRenderer: {{color: "#ffffff00"}}}}
- name: surface
  at: [2, 0]
  {}: {{brushTexture: "Common/brushes#round", sketchLocalPos: [-1, 0], fadeSuccessImgList: [cured], {}}}
{})",
                                TypeName(typeid(Surface)), fields, more));
        Surface& surface = Named<Surface>("surface");
        // The picture is painted density times too large and its pixelsPerUnit raised by the same
        // factor, so it stays 2 units wide and only gains pixels. This must come before
        // SketchInit, which takes the picture over.
        surface.sketchTexture = PaintSprite(Vec2(2 * density), [](Vec2) { return kWhite; });
        surface.sketchTexture->pixelsPerUnit *= density;
        surface.onPaintComplete.Add(this, [this] { ++completions; });
        surface.SketchInit();
        surface.SketchStart();
        return surface;
    }

    // The first touch presses and later ones drag, until Lift. Points are in world units, and each
    // call takes one frame so that the surface sees every position.
    void Touch(Vec2 point) {
        const Vec2 onScreen = Camera::Main()->WorldToScreen(point);
        pointer.IsDown() ? pointer.MoveTo(onScreen) : pointer.Press(onScreen);
        Step();
    }
    void Lift() {
        pointer.Release();
        Step();
    }
    // One unbroken zigzag over three rows; the pointer is not lifted between them, so arming once
    // is enough.
    void RubAllOver(PixelSurface& surface) {
        surface.isTouchReady = true;
        for (const float y : {-0.7f, 0.0f, 0.7f}) {
            for (const float x : {0, 2}) Touch({x, y});
        }
        Lift();
    }

    ScriptedPointer pointer{true};
    // Counts over all surfaces opened in a test; Open does not set it back to zero.
    int completions = 0;
};

TEST_F(PixelSurfaceTest, AScratchCutsTheSameShapeAtAnyDensity) {
    for (const int density : {1, 2}) {
        Scratch& scratch = Open<Scratch>("brushRadius: 30", "", density);
        Look();
        scratch.isTouchReady = true;
        Touch({0.5f, 0.5f});
        EXPECT_TRUE(scratch.isDrawing);
        // One stamp is a disc of 0.3 units radius on a picture of 4 square units, about 0.07 of
        // it, whatever the density.
        EXPECT_NEAR(scratch.EraseProgress(), kPi * 0.3 * 0.3 / 4, 0.005);

        // The drag leaves the picture, whose right edge is at x = 2. The cut up to there is 0.3 to
        // each side of y = 0.5, so 0.76 is gone and 0.84 is still white. Coming back in does not
        // resume the stroke.
        Touch({5, 0.5f});
        Look();
        EXPECT_THAT(PixelAt({1.4f, 0.76f}), LooksLike(kBehind));
        EXPECT_THAT(PixelAt({1.4f, 0.84f}), LooksLike(kWhite));
        EXPECT_THAT(PixelAt({0.1f, 0.5f}), LooksLike(kWhite));
        Touch({0.5f, 0.5f});
        EXPECT_FALSE(scratch.isDrawing);
        Lift();
    }
}

TEST_F(PixelSurfaceTest, AStrokeNeedsArmingAndKeepsOffControlsAndPauses) {
    Scratch& scratch =
        Open<Scratch>("", "- {name: ui, Canvas: , children: [{name: button, RectTransform: {size: 50}, Image: }]}");
    Touch({1, 0});
    Lift();
    scratch.isTouchReady = true;
    // This point lies on the picture, whose left edge is at x = 0, and under the button as well,
    // so the button takes the press. The arming outlasts it: the next press stamps without being
    // armed again.
    Touch({0.1f, 0});
    Lift();
    EXPECT_EQ(scratch.EraseProgress(), 0);

    Touch({1, 0});
    const float stamped = scratch.EraseProgress();
    EXPECT_GT(stamped, 0);
    // Sets the pause and keeps a reference to the same flag, so that the line below can lift it.
    bool& paused = InputManager::Instance().Pause = true;
    Touch({2, 0});
    Lift();
    paused = false;
    Step();
    Touch({1, 1});
    EXPECT_EQ(scratch.EraseProgress(), stamped) << "a stroke let go of during the pause must not resume";

    scratch.isTouchReady = true;
    // The pointer is still down from the last touch. StopScratch has to end whatever that touch
    // may have begun, so dragging on adds nothing.
    Step();
    scratch.StopScratch();
    const float stopped = scratch.EraseProgress();
    Touch({0, -1});
    EXPECT_EQ(scratch.EraseProgress(), stopped);
}

TEST_F(PixelSurfaceTest, AFinishedScratchFadesAndReportsOnceAfterItsClearTime) {
    for (const char* mode : {"isScratch: true", "isScratch: false"}) {
        completions = 0;
        Scratch& scratch = Open<Scratch>(mode);
        RubAllOver(scratch);
        EXPECT_FALSE(scratch.IsTouchEnable());
        // After 1.3 seconds the cured picture has faded in, but the end is reported only later, by
        // 2.3 seconds, when the scratched picture is gone.
        StepSeconds(1.3);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(Named<SpriteRenderer>("cured").color.a, 1);
        StepSeconds(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(scratch.Display()->color.a, 0);
    }
}

TEST_F(PixelSurfaceTest, ATipScratchesWithoutATouchOnATurnedSurfaceAlignedByItsPivot) {
    Scratch& scratch = Open<Scratch>("brushPosition: tip, alignPivot: true, brushRadius: 20");
    scratch.sketchTexture->pivot = {0, 0};
    // The pivot was changed after Open had set the surface up, so the set-up has to run again to
    // take it in.
    scratch.SketchInit();
    Named("surface").SetLocalRotation(90);
    Named("tip").SetPosition({0.5f, -0.5f});
    // No pointer is pressed and the surface is never armed. The tip goes up along x = 0.5 with a
    // brush of 0.2 units, which cuts (0.5, 0) and leaves (1, 0) white.
    scratch.NoneTouchSketchBegan();
    Named("tip").SetPosition({0.5f, 0.5f});
    scratch.NoneTouchSketchMove();
    Look();
    EXPECT_THAT(PixelAt({0.5f, 0}), LooksLike(kBehind));
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(kWhite));
}

// A trail painted by a moving object goes on past the end of the picture, and each picture is reported once.
TEST_F(PixelSurfaceTest, ATouchlessStrokeReportsEachPictureOnceHoweverLongItGoesOn) {
    for (const char* fields : {"brushPosition: tip", "brushPosition: tip, clearWhenSusscess: false"}) {
        SCOPED_TRACE(fields);
        completions = 0;
        Scratch& scratch = Open<Scratch>(fields);
        const auto sweep = [&] {
            Named("tip").SetPosition({0, -0.7f});
            scratch.NoneTouchSketchBegan();
            // The first pass is enough to finish the picture; the second goes on over a finished
            // one, which must not start another report.
            for (int pass = 0; pass < 2; ++pass) {
                for (const Vec2& point : {Vec2(2, -0.7f), Vec2(0, 0), Vec2(2, 0), Vec2(0, 0.7f), Vec2(2, 0.7f)}) {
                    Named("tip").SetPosition(point);
                    scratch.NoneTouchSketchMove();
                    Step();
                }
            }
            StepSeconds(2);
        };
        sweep();
        sweep();
        EXPECT_EQ(completions, 1);
        // A new picture and another SketchInit make the surface ready to report once more.
        scratch.sketchTexture = PaintSprite(Vec2(2), [](Vec2) { return kWhite; });
        scratch.SketchInit();
        sweep();
        EXPECT_EQ(completions, 2);
    }
}

// Its pictures are read as the surface is made, so the frame that starts it, as a tool comes in, decodes no page.
TEST_F(PixelSurfaceTest, StartingASurfaceOfPagesDecodesNoneInItsFrame) {
    OpenObjects(R"(
- {use: Common/Camera}
- {name: surface, Scratch: {sketchTexture: "Common/brushes#fluffy", brushTexture: "Common/brushes#round", brushRadius: 20}})");
    Scratch& scratch = Named<Scratch>("surface");
    // Taken after the scene is opened, so what was read while the surface was made does not count.
    // The comparison below reads the sprite itself and therefore has to follow the check of the
    // counter.
    const int read = Texture::PagesRead();
    scratch.SketchInit();
    scratch.SketchInit();
    EXPECT_EQ(Texture::PagesRead(), read);
    EXPECT_TRUE(scratch.Display()->sprite->texture->Pixels().pixels ==
                Sprite::Load("Common/brushes#fluffy")->ReadPixels().pixels);

    scratch.SketchStart();
    scratch.isTouchReady = true;
    Touch({0, 0});
    Lift();
    EXPECT_GT(scratch.EraseProgress(), 0);
}

TEST_F(PixelSurfaceTest, APaintingStartsAtTheFirstMoveAndCountsEachPixelOnce) {
    Painting& painting = Open<Painting>("brushColor: [1, 0.5, 0.5, 1]");
    int sounds = 0;
    painting.PlaySound.Add(this, [&] { ++sounds; });
    painting.isTouchReady = true;
    // The press only marks where the paint begins; nothing is laid down until the pointer moves.
    Touch({0.8f, 0});
    EXPECT_EQ(painting.EraseProgress(), 0);
    Touch({1.2f, 0});
    EXPECT_EQ(sounds, 4);
    Look();
    EXPECT_THAT(PixelAt({0.4f, 0}), LooksLike(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(PixelAt({1, 0.6f}), LooksLike(kBehind));

    const float painted = painting.EraseProgress();
    painting.brushColor = {0, 1, 0};
    // Going back over the same stretch in green changes the colour but not the progress, since
    // these pixels were counted the first time.
    Touch({0.8f, 0});
    Look();
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(Color{0, 1, 0}));
    EXPECT_NEAR(painting.EraseProgress(), painted, 1e-3);
}

TEST_F(PixelSurfaceTest, WithoutClearingOnlyACoverReportsItsEnd) {
    int starts = 0;
    Painting& painting = Open<Painting>("clearWhenSusscess: false");
    painting.onPaintCompleteStart.Add(this, [&] { ++starts; });
    RubAllOver(painting);
    StepSeconds(2);
    EXPECT_GT(starts, 0);
    EXPECT_EQ(completions, 0);

    // Completions are never reset here, so the cases that must report nothing have to come before
    // the Cover that does report.
    RubAllOver(Open<Cover>("clearWhenSusscess: false, isScratch: false"));
    StepSeconds(2);
    EXPECT_EQ(completions, 0);

    RubAllOver(Open<Cover>("clearWhenSusscess: false"));
    StepSeconds(2);
    EXPECT_GT(completions, 0);
    Look();
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(kWhite));
}

TEST_F(PixelSurfaceTest, InMaskModeThePaintShowsWhatLiesInside) {
    // The extra text is indented and so makes the mask a child of the surface. The red square is
    // far larger than the picture but shows only inside the mask, so red appears where paint was
    // laid and the blue stays elsewhere.
    Painting& painting = Open<Painting>("isMask: true", R"(  children: [{name: shape, SpriteRenderer: , SpriteMask: }]
- {name: hidden, SpriteRenderer: {size: 9, color: "#ff0000", maskInteraction: Inside}})");
    painting.SetMask();
    Look();
    painting.isTouchReady = true;
    Touch({1, 0});
    Touch({1.1f, 0});
    Look();
    EXPECT_THAT(PixelAt({1, 0}), LooksLike(Color{1, 0, 0}));
    EXPECT_THAT(PixelAt({1, 0.8f}), LooksLike(kBehind));
}

}  // namespace
}  // namespace Scripts::Common
