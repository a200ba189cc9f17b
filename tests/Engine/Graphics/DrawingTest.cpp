/*
 * Paints small scenes and checks the pixels, both for what renderers, masks, cameras and materials
 * draw and for shortcuts that must not show. Most tests write their objects as text, give some of
 * them sprites painted on the spot, call Look for a frame and read colours at points of the world
 * or the screen. Look may build on the frame before it, while LookAfresh paints the scene anew, so
 * tests of repainting compare the two exactly. Unless a test changes it, the view is 12.8 by 7.2
 * units on 1280 by 720 pixels, over white.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Damage.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TrailRenderer.h"
#include "Support/PictureTest.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class DrawingTest : public PictureTest {
protected:
    // The objects are joined to the camera's line as they are, so their text must start with a
    // line break.
    void Open(const std::string& objects) { OpenObjects("\n- {name: camera, Camera: }" + objects); }
};

// The object near is listed before old and young, so its depth alone puts it over them, while
// young lies over old for coming later. The inactive one would cover every point read here.
TEST_F(DrawingTest, SortsByOrderThenDepthThenAgeAndBlends) {
    Open(R"(
- {name: top, at: [-2, 0], SpriteRenderer: {size: 1, color: "#ff0000", sortingOrder: 2}}
- {name: near, at: [-1, 0, -1], SpriteRenderer: {size: [3, 1], color: "#00ff00"}}
- {name: old, SpriteRenderer: {size: [8, 1], color: "#000000"}}
- {name: young, at: [1, 0], SpriteRenderer: {size: [2, 1], color: "#0000ff80"}}
- {name: light, at: [-1, 0], SpriteRenderer: {size: 0.4, color: "#ff0000", sortingOrder: 1, material: {additive: true}}}
- {name: off, active: false, SpriteRenderer: {size: 20, sortingOrder: 9}})");
    Look();
    EXPECT_THAT(PixelAt({-2, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({0.25f, 0}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({1.5f, 0}), LooksLike(Color{0, 0, 0.5f}));
    // Red added to the green of near makes yellow; blended over it, it would be plain red.
    EXPECT_THAT(PixelAt({-1, 0}), LooksLike(Color{1, 1, 0}));
}

TEST_F(DrawingTest, SharesDrawCallsOnlyWhereTheOrderCannotShow) {
    Open(R"(
- {name: "s${i}", repeat: 10, SpriteRenderer: }
- {name: away, at: [20, 0], SpriteRenderer: {size: 5}}
- {name: unseen, SpriteRenderer: {size: 5, color: "#ffffff00"}})");
    const Asset<Sprite> discs[] = {DiscSprite(0.4f, kRed), DiscSprite(0.4f, kBlue)};
    for (int i = 0; i < 10; ++i) {
        Named<SpriteRenderer>(fmt::format("s{}", i)).sprite = discs[i % 2];
        // Reds stand at y 0 and blues at y 1. The nearest centres are 1.4 apart and a disc is 0.8
        // wide, so none overlap, and discs of a colour can share a call although the colours
        // alternate.
        Named(fmt::format("s{}", i)).SetPosition({i - 5, i % 2});
    }
    const FrameFigures apart = Frame().Build();
    // One call for each disc texture: away lies beyond the view's edge at 6.4 and unseen has no
    // alpha, so neither adds any.
    EXPECT_EQ(apart.drawCalls, 2);
    // Each disc is drawn as a square of 0.8 by 0.8 = 0.64.
    EXPECT_NEAR(apart.overdraw, 10 * 0.64 / (12.8 * 7.2), 1e-3);

    // The red s8 now lies on the blue s7 and has to stay on top; drawing all reds before the blues
    // would hide it.
    Named("s8").SetPosition(Named("s7").Position());
    Look();
    EXPECT_THAT(PixelAt(Named("s7").Position()), LooksLike(kRed));
}

TEST_F(DrawingTest, MasksAddUpWithinTheirRangesAndCutOffs) {
    Open(R"(
- {name: inside, at: [0, 0.5], SpriteRenderer: {size: [12, 1], color: "#ff0000", maskInteraction: Inside, sortingOrder: 5}}
- {name: outside, at: [0, -0.5], SpriteRenderer: {size: [12, 1], color: "#0000ff", maskInteraction: Outside, sortingOrder: 4}}
- {name: all, at: [-4, 0], SpriteMask: }
- {name: ranged, SpriteMask: {backSortingOrder: 4, frontSortingOrder: 5}}
- {name: faint, at: [4, 0], SpriteMask: {alphaCutoff: 0}})");
    Named<SpriteMask>("all").sprite = Named<SpriteMask>("ranged").sprite = DiscSprite(1);
    Named<SpriteMask>("faint").sprite = DiscSprite(1, kWhite.WithAlpha(0.1f));
    // At -3.05 and 4.95 the points are 0.95 across and 0.5 up or down from a mask's centre, 1.07
    // in all, just outside its radius of 1. At 0 the range from 4 to 5 masks the bar of order 5
    // and not that of order 4, so its back end is left out and its front end is in.
    const struct {
        float x;
        Color above, below;
    } cases[] = {
        {-4, kRed, kWhite}, {-3.05f, kWhite, kBlue}, {0, kRed, kBlue}, {4, kRed, kWhite}, {4.95f, kWhite, kBlue}};
    Look();
    for (const auto& [x, above, below] : cases) {
        EXPECT_THAT(PixelAt({x, 0.5f}), LooksLike(above)) << x;
        EXPECT_THAT(PixelAt({x, -0.5f}), LooksLike(below)) << x;
    }

    Named<SpriteMask>("faint").alphaCutoff = 0.5f;
    Look();
    // An alpha of 0.1 passed the cut-off of 0 but falls short of 0.5, so this disc no longer lets
    // the upper bar show.
    EXPECT_THAT(PixelAt({4, 0.5f}), LooksLike(kWhite));

    for (const char* mask : {"all", "ranged", "faint"}) Named(mask).SetActive(false);
    Look();
    EXPECT_THAT(PixelAt({-4, 0.5f}), LooksLike(kWhite));
    EXPECT_THAT(PixelAt({-4, -0.5f}), LooksLike(kBlue));
}

TEST_F(DrawingTest, ClipsAndNestedMasksOfOneRendererIntersectAndUnwind) {
    struct Panel : Renderer {
        Rect Bounds() const override { return Rect::Around({}, Vec2(20)); }
        // Both discs stay in force for the red, which also keeps above y -1. The first PopMask
        // lifts the right disc, so the blue is held by the left one still, and the green is drawn
        // free of both.
        void Draw(DrawList& list) override {
            for (const float x : {-1.0f, 1.0f}) {
                list.BeginMask();
                list.AddSprite(*disc, Affine::From({x, 0}, 0, {1, 1}));
                list.EndMask();
            }
            list.PushClip({{-9, -1}, {9, 9}});
            list.AddRectangle({}, Bounds(), kRed);
            list.PopClip();
            list.PopMask();
            list.AddRectangle({}, {{-9, -9}, {-2, 9}}, kBlue);
            list.PopMask();
            list.AddRectangle({}, {{4, 0}, {5, 1}}, kGreen);
        }
        Asset<Sprite> disc = DiscSprite(2);
    };
    Open("");
    GameObject::Create("panel").AddComponent<Panel>();
    Look();
    // For instance (0.8, 1.5) is in the right disc but 2.3 from the left one's centre, (0, -1.2)
    // is in both but below the clip, and (-2.5, 0) is in the left one alone.
    const std::pair<Vec2, Color> cases[] = {{{0, 0}, kRed},        {{0.8f, 1.5f}, kWhite}, {{-0.8f, 1.5f}, kWhite},
                                            {{0, -1.2f}, kWhite},  {{-2.5f, 0}, kBlue},    {{-2.8f, 1.8f}, kWhite},
                                            {{4.5f, 0.5f}, kGreen}};
    for (const auto& [point, color] : cases) EXPECT_THAT(PixelAt(point), LooksLike(color)) << point.x << " " << point.y;
}

TEST_F(DrawingTest, AKeptTextureShowsOnlyTheBlockUploaded) {
    Open("\n- {name: picture, SpriteRenderer: }");
    const Asset<Sprite> sprite = Named<SpriteRenderer>("picture").sprite =
        PaintSprite({2, 2}, [](Vec2) { return kRed; });
    Look();
    std::ranges::fill(sprite->texture->Pixels().pixels, Pixel::From(kBlue.WithAlpha(0.5f)));
    // The block runs over the edge: from -50, 150 pixels end at 100, which leaves the lower left
    // quarter of the 200 by 200 texture. The rest keeps its red on screen although its pixels in
    // memory have changed.
    sprite->texture->Upload({-50, -50, 150, 150});
    Look();
    EXPECT_THAT(PixelAt({-0.5f, -0.5f}), LooksLike(Color{0.5f, 0.5f, 1}));
    EXPECT_THAT(PixelAt({-0.5f, 0.5f}), LooksLike(kRed));
}

TEST_F(DrawingTest, AFramePaintedOverTheLastShowsTheSameAsOnePaintedAfresh) {
    Open(R"(
- {name: ground, SpriteRenderer: {sortingOrder: -1}}
- {name: ball, at: [-3, 0], SpriteRenderer: {maskInteraction: Inside}}
- {name: window, at: [-3, 0], SpriteMask: }
- {name: board, at: [3, 1], SpriteRenderer: }
- {name: tag, at: [3, -2], SpriteRenderer: {size: [2, 1], color: "#00ff0080"}}
- {name: leaf, at: [5, 2], SpriteRenderer: {size: 1, color: "#0000ff"}})");
    // A gradient over the whole view, so that an area repainted wrongly would show as another
    // colour.
    Named<SpriteRenderer>("ground").sprite = PaintSprite({12.8f, 7.2f}, [](Vec2 p) {
        return Color{0.5f + p.x / 13, 0.5f, 0.5f - p.y / 8};
    });
    Named<SpriteRenderer>("ball").sprite = DiscSprite(1, kRed);
    Named<SpriteMask>("window").sprite = DiscSprite(1.5f);
    const Asset<Sprite> board = Named<SpriteRenderer>("board").sprite = PaintSprite({2, 2}, [](Vec2) { return kBlue; });
    // The second frame starts the kept picture, and a room that has stood still for a while is kept alone.
    for (size_t frame = 0; frame <= Damage::kSteadyFrames + 1; ++frame) Look();
    // A ball rolls within its window, the board is drawn on, the tag changes colour and the leaf falls away.
    Named("ball").SetPosition({-2.5f, 0.3f});
    Image& pixels = board->texture->Pixels();
    // Rows count from the bottom, so the first half of the pixels is the board's lower half, y 0
    // to 1.
    std::fill_n(pixels.pixels.begin(), pixels.width * pixels.height / 2, Pixel::From(kGreen));
    board->texture->Upload({0, 0, pixels.width, pixels.height / 2});
    Named<SpriteRenderer>("tag").color = kRed;
    Named("leaf").SetActive(false);
    Look();
    const Image repainted = Picture();
    LookAfresh();
    EXPECT_TRUE(repainted.pixels == Picture().pixels);
    EXPECT_THAT(PixelAt({-2.5f, 0.3f}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({2.5f, 0.5f}), LooksLike(kGreen));
}

TEST_F(DrawingTest, WhatAnOpaquePartHidesIsLeftOutAndThePictureIsTheSame) {
    // A panel with a soft rim over a ball that rolls out from under it, shrunk to a badge and sliced into a sign; a
    // card seen through a window with a soft rim, over a bug that crawls about and a spot on the card; each with its
    // solid part told.
    Open(R"(
- {name: ground, SpriteRenderer: {sortingOrder: -1}}
- {name: ball, at: [-3, 0], SpriteRenderer: }
- {name: panel, at: [-3, 0], SpriteRenderer: {sortingOrder: 2}}
- {name: sign, at: [-3, 2.6], SpriteRenderer: {sortingOrder: 2, size: [3.6, 1.4]}}
- {name: badge, at: [0, -2.5], scale: 0.2, SpriteRenderer: {sortingOrder: 2}}
- {name: bug, at: [3, 0], SpriteRenderer: {sortingOrder: 1, size: 0.6, color: "#ff00ff"}}
- {name: window, at: [3, 0], SpriteMask: }
- {name: card, at: [3, 0], SpriteRenderer: {sortingOrder: 3, size: [2.4, 2.4], maskInteraction: Inside}}
- {name: spot, at: [3, 0], SpriteRenderer: {sortingOrder: 4, size: 0.4, color: "#00ff00", maskInteraction: Inside}})");
    Named<SpriteRenderer>("ground").sprite = PaintSprite({12.8f, 7.2f}, [](Vec2 p) {
        return Color{0.5f + p.x / 13, 0.5f, 0.5f - p.y / 8};
    });
    Named<SpriteRenderer>("ball").sprite = DiscSprite(1, kRed);
    // Alpha rises from 0 at the edge to 1 at 0.3 units inwards: 0.15 from the edge it is 0.5.
    const auto softSquare = [](float side, Color color) {
        return PaintSprite({side, side}, [=](Vec2 p) {
            const float rim = side / 2 - std::max(std::abs(p.x), std::abs(p.y));
            return color.WithAlpha(std::clamp(rim / 0.3f, 0.0f, 1.0f));
        });
    };
    const Asset<Sprite> panel = Named<SpriteRenderer>("panel").sprite = Named<SpriteRenderer>("badge").sprite =
        Named<SpriteRenderer>("sign").sprite = softSquare(3, kBlue);
    panel->border = {0.5f, 0.5f, 0.5f, 0.5f};
    const Asset<Sprite> window = Named<SpriteMask>("window").sprite = softSquare(2, kWhite);
    const Asset<Sprite> card = Named<SpriteRenderer>("card").sprite = PaintSprite({2.4f, 2.4f}, [](Vec2 p) {
        return Color{0.9f, 0.8f - p.y / 4, 0.2f};
    });
    // At 100 pixels to a unit the panel is 300 wide and its rim takes 30 a side, which leaves 240
    // solid; the window's 200 leave 140. The card has no rim and is solid throughout. An empty
    // rectangle claims no solid part, so nothing is left out on its account.
    const auto tell = [&](bool known) {
        panel->opaque = known ? PixelRect{30, 30, 240, 240} : PixelRect{};
        window->opaque = known ? PixelRect{30, 30, 140, 140} : PixelRect{};
        card->opaque = known ? card->rect : PixelRect{};
    };
    // Places of the ball and the bug. The ball goes from wholly under the panel, by way of the
    // sign, to beside it; the bug goes from the middle of the window to its rim at x 4.
    const std::pair<Vec2, Vec2> moves[] = {
        {{-3, 0}, {3, 0}},          {{-3, 0.2f}, {3.3f, 0.1f}}, {{-2, 0.5f}, {2.2f, 0}}, {{-0.8f, 1}, {4, -0.5f}},
        {{-3, 2.2f}, {3.9f, 0.9f}}, {{-1.5f, 2.8f}, {3, 0}},    {{-0.5f, 0}, {3, 0}}};
    std::vector<Image> kept;
    tell(true);
    for (const auto& [ball, bug] : moves) {
        Named("ball").SetPosition(ball);
        Named("bug").SetPosition(bug);
        Look();
        kept.push_back(Picture());
    }
    EXPECT_THAT(PixelAt({-3, 0}), LooksLike(kBlue));
    tell(false);
    // The same places with no solid part told and each frame painted anew: had anything visible
    // been left out or kept stale before, the pixels would differ.
    for (size_t i = 0; i < kept.size(); ++i) {
        Named("ball").SetPosition(moves[i].first);
        Named("bug").SetPosition(moves[i].second);
        LookAfresh();
        EXPECT_TRUE(kept[i].pixels == Picture().pixels) << i;
    }
}

TEST_F(DrawingTest, FineLinesStaySharpAtFullSizeAndEvenOutWhenShrunk) {
    Open("\n- {name: stripes, SpriteRenderer: }");
    // Stripes two texels wide. Adding 2 keeps the number positive, since the remainder of a
    // negative int is negative and would count as black.
    Named<SpriteRenderer>("stripes").sprite =
        PaintSprite({2.56f, 2.56f}, [](Vec2 p) { return int((p.x + 2) * 100) % 4 < 2 ? kBlack : kWhite; });
    // A screen pixel now spans 1 / 0.19, about 5.3 texels, more than the four of a black and a
    // white stripe, so it has to come out grey. The sprite is some 48 pixels wide around column
    // 640, which holds all the columns read.
    Named("stripes").SetLocalScale(0.19f);
    Look();
    for (int x = 630; x < 650; ++x) EXPECT_THAT(ScreenPixel(x, 360), LooksLike(kWhite * 0.5f)) << x;

    Named("stripes").SetLocalScale(1);
    Look();
    EXPECT_THAT(ScreenPixel(640, 360), LooksLike(kBlack));
    EXPECT_THAT(ScreenPixel(642, 360), LooksLike(kWhite));
}

TEST_F(DrawingTest, CamerasKeepToTheirViewportsAndLayers) {
    Screen::SetSize(400, 200);
    OpenObjects(R"(
- {name: camera, at: [10, 0], Camera: {orthographicSize: 1, viewport: [0.25, 0, 0.5, 1], layers: [0], backgroundColor: "#00000000"}}
- {name: behind, at: [10, 0], Camera: {isMain: false, depth: -1, viewport: [0, 0, 0.75, 1], layers: [3], backgroundColor: "#00ff00"}}
- {name: bar, at: [10, 0.5], SpriteRenderer: {size: [9, 0.5], color: "#ff0000"}}
- {name: far, at: [10, 0], layer: 3, SpriteRenderer: {size: [1, 9], color: "#0000ff", sortingOrder: 9}})");
    // Two units fill 200 pixels, so 100 pixels are a unit. The main viewport runs from column 100
    // to 300 with its middle at 200, so column 300 is 1 unit right of x 10.
    EXPECT_THAT(Camera::Main()->ScreenToWorld({300, 200}), IsNear(11, 1));
    Look();
    // The blue has the higher sorting order, yet the red lies over it: cameras paint by depth
    // first, and orders count within a camera. Where the main camera draws nothing, its clear
    // background lets the blue through.
    EXPECT_THAT(ScreenPixel(150, 150), LooksLike(kRed));
    EXPECT_THAT(ScreenPixel(150, 50), LooksLike(kBlue));
    EXPECT_THAT(ScreenPixel(99, 150), LooksLike(kGreen));
    EXPECT_THAT(ScreenPixel(300, 150), LooksLike(kBlack));
}

TEST_F(DrawingTest, BlurSoftensEdgesBothWaysInsideTheViewport) {
    Open("\n- {name: square, at: [2, 2], SpriteRenderer: {size: 4, color: \"#000000\"}}");
    // Cut evenly on both sides, so that the world's origin stays in the middle of the screen. The
    // left edge falls at 0.1 * 1280 = 128, and the black beyond it must not bleed in.
    Camera::Main()->viewport = {{0.1f, 0}, {0.9f, 1}};
    Camera::Main()->blur = 8;
    Look();
    // Both points are 8 pixels outside the square, to its left and below it, where without a blur
    // they would be white.
    for (const Vec2& outside : {Vec2(-0.08f, 2), Vec2(2, -0.08f)}) EXPECT_NEAR(PixelAt(outside).r, 215, 20);
    EXPECT_THAT(PixelAt({2, 2}), LooksLike(kBlack));
    EXPECT_THAT(ScreenPixel(127, 100), LooksLike(kBlack));
    EXPECT_THAT(ScreenPixel(128, 100), LooksLike(kWhite));
}

TEST_F(DrawingTest, TheIrisRunsFromShutToWideOpenAndTheGlowBrightens) {
    Open("\n- {name: cover, SpriteRenderer: {size: 20, color: \"#0000ff\", material: {shader: Iris}}}");
    Material& material = Named<SpriteRenderer>("cover").material;
    // A share of the screen: 0.1 of 1280 by 720 is the pixel (128, 72) read below, and (1279, 719)
    // is the corner farthest from it.
    material.SetVector("_MaskPosition", {0.1f, 0.1f});
    for (const Asset<Sprite>& shape : {Asset<Sprite>(), DiscSprite(0.5f)}) {
        material.SetTexture("_MaskTex", shape);
        for (const auto& [scale, center, corner] :
             {std::tuple(0.0f, kBlue, kBlue), {0.5f, kWhite, kBlue}, {2.5f, kWhite, kWhite}}) {
            material.SetFloat("_Scale", scale);
            Look();
            EXPECT_THAT(ScreenPixel(128, 72), LooksLike(center)) << scale;
            EXPECT_THAT(ScreenPixel(1279, 719), LooksLike(corner)) << scale;
        }
    }

    // Replaces the material whole, so that no iris values remain. With no _Intensity set the cover
    // keeps its plain blue.
    material = {.shader = Shader::Glow};
    Look();
    EXPECT_THAT(PixelAt({}), LooksLike(kBlue));
    material.SetFloat("_Intensity", 3);
    Look();
    // The cover's blue has no red in it, so red here comes from the glow.
    EXPECT_GT(PixelAt({}).r, 150);
}

TEST_F(DrawingTest, ALineKeepsItsWidthRoundCornersAndHasAnEdgeAndRoundEnds) {
    // In the world the line runs from (-2, 0) to (1, 0) and up to (1, 2). The point given twice
    // makes a piece of no length, which has no direction and must not spoil the corner.
    Open(R"(
- name: hose
  at: [1, 0]
  LineRenderer: {points: [[-3, 0], [0, 0], [0, 0], [0, 2]], useWorldSpace: false, startWidth: 0.4,
                 startColor: "#ff0000", edgeWidth: 0.1, edgeColor: "#0000ff"})");
    Look();
    // The line reaches 0.2 to each side and the edge 0.1 further: 0.17 is red, 0.25 blue and 0.33
    // white. (1.26, 2.26) is 0.37 from the line's end, past the 0.3 of a round end, though a
    // square one would cover it.
    const std::pair<Vec2, Color> cases[] = {{{0.5f, -0.17f}, kRed},  {{0.5f, -0.25f}, kBlue}, {{0.5f, -0.33f}, kWhite},
                                            {{1.15f, -0.15f}, kRed}, {{-2.25f, 0}, kBlue},    {{1, 2.15f}, kRed},
                                            {{1.26f, 2.26f}, kWhite}};
    for (const auto& [point, color] : cases) EXPECT_THAT(PixelAt(point), LooksLike(color)) << point.x << " " << point.y;
}

TEST_F(DrawingTest, ATrailCoversOnlyItsLastMoments) {
    Open("\n- {name: hand, TrailRenderer: {time: 0.5, startWidth: 0.2, startColor: \"#ff0000\"}}");
    for (int frame = 1; frame <= 60; ++frame) {
        // A fifteenth of a unit a frame is 4 units a second at 60 frames, so half a second reaches
        // back from x 4 to 2: the trail holds 2.2 and has left 1.7.
        Named("hand").SetX(frame / 15.0f);
        Step();
    }
    Look();
    EXPECT_THAT(PixelAt({2.2f, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({1.7f, 0}), LooksLike(kWhite));

    // With a negative time no point is young enough to stay, so the trail must not cost a draw
    // call.
    Named<TrailRenderer>("hand").time = -1;
    Step();
    EXPECT_EQ(Frame().Build().drawCalls, 0);
}

}  // namespace
}  // namespace Engine
