#include "Engine/Graphics/Screen.h"
#include "Engine/Tween/Tween.h"
#include "Module/Resolution/WholeInView.h"
#include "Support/GameTest.h"

namespace Brelo::Module::Resolution {
namespace {

class WholeInViewTest : public GameTest {
protected:
    static float Alpha(const std::string& name) { return Named<SpriteRenderer>(name).color.a; }
};

// Three pieces a unit wide, in a room that a zoom scales: one across the edge of 16:9, one inside it, and one in the
// strip that only the widest screens show.
TEST_F(WholeInViewTest, APieceIsShownOnlyWhileTheViewHoldsItWhole) {
    Screen::SetSize(1280, 720);
    OpenObjects(R"(
- use: Common/Camera
- name: room
  children:
    - {name: edge, at: [6.4, 0], SpriteRenderer: {size: [1, 1]}, WholeInView: }
    - {name: inside, at: [5.5, 3], SpriteRenderer: {size: [1, 1], color: [1, 1, 1, 0.5]}, WholeInView: }
    - {name: strip, at: [7, -2], SpriteRenderer: {size: [1, 1]}, WholeInView: , children: [{name: leaf, at: [0, 0.4], SpriteRenderer: {size: [0.4, 0.4]}}]})");
    Step();
    // At its first look a piece is shown or hidden at once.
    EXPECT_EQ(Alpha("edge"), 0);
    EXPECT_EQ(Alpha("inside"), 0.5f);
    EXPECT_EQ(Alpha("strip"), 0);
    EXPECT_EQ(Alpha("leaf"), 0);

    const struct {
        int width, height;
        float zoom;
        float edge, inside, strip;
    } cases[] = {{2340, 1080, 1, 1, 0.5f, 1},     // the widest screen holds them all
                 {1440, 720, 1, 1, 0.5f, 0},      // 2:1 ends across the strip
                 {1440, 720, 0.85f, 1, 0.5f, 1},  // from further back it is whole
                 {1024, 768, 1, 0, 0.5f, 0},      // 4:3 is as narrow as 16:9, and taller
                 {1280, 720, 1, 0, 0.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width * c.zoom);
        const float before = Alpha("strip");
        Screen::SetSize(c.width, c.height);
        Named("room").SetLocalScale(c.zoom);
        Step(2);
        // It fades rather than pops.
        if (c.strip != before) {
            EXPECT_GT(std::abs(Alpha("strip") - before), 0.05f);
            EXPECT_LT(std::abs(Alpha("strip") - before), 0.5f);
        }
        StepSeconds(0.2);
        EXPECT_EQ(Alpha("edge"), c.edge);
        EXPECT_EQ(Alpha("inside"), c.inside);
        EXPECT_EQ(Alpha("strip"), c.strip);
        EXPECT_EQ(Alpha("leaf"), c.strip);
    }
}

// A zoom that carries the edge across a piece a few frames after it sets off finds the piece already gone; a piece that
// a zoom stops short of, steady or easing out, stays shown throughout, as does one far from the edge.
TEST_F(WholeInViewTest, AZoomFadesOutOnlyWhatItsEdgeIsGoingToCross) {
    const struct {
        const char* name;
        int width, height;
        float from, to, seconds;
        Ease ease;
        float x;
        bool goesOut;
    } zooms[] = {
        {"into the room, across a piece", 1280, 720, 1, 1.3f, 1, Ease::OutQuad, 5.6f, true},
        {"into the room, short of a piece", 1280, 720, 1, 1.2f, 1, Ease::OutQuad, 4.5f, false},
        {"a board coming closer on the widest screen", 2340, 1080, 0.85f, 1, 0.5f, Ease::Linear, 6.95f, false}};
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.name);
        Screen::SetSize(zoom.width, zoom.height);
        OpenObjects(fmt::format(R"(
- use: Common/Camera
- name: room
  children:
    - {{name: piece, at: [{}, 0], SpriteRenderer: {{size: [1, 1]}}, WholeInView: }}
    - {{name: clear, at: [0, 2], SpriteRenderer: {{size: [1, 1]}}, WholeInView: }}
)",
                                zoom.x));
        Named("room").SetLocalScale(zoom.from);
        Step();
        ASSERT_EQ(Alpha("piece"), 1);
        const auto& piece = Named<WholeInView>("piece");
        Tweens::Scale(&Named("room"), zoom.to, zoom.seconds).SetEase(zoom.ease);
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            SCOPED_TRACE(frame);
            if (zoom.goesOut && !piece.IsWhole()) {
                EXPECT_EQ(Alpha("piece"), 0);
            }
            if (!zoom.goesOut) {
                EXPECT_EQ(Alpha("piece"), 1);
            }
            EXPECT_EQ(Alpha("clear"), 1);
        }
    }
}

}  // namespace
}  // namespace Brelo::Module::Resolution
