/*
 * Checks which areas of the screen must be painted again from one frame to the next, and which
 * pixels a quad is known to hide. The fixture records squares into a fresh batcher and hands it to
 * a Damage kept for the whole test, so each frame is judged against the one before it and the
 * order of the calls matters. A table of page versions says what the textures show, so a test can
 * change a page without touching its pixels. The cover test uses the batcher alone.
 */
#include "Engine/Graphics/Damage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PixelRect kScreen{0, 0, 200, 100};

struct Square {
    Vec2 corner;
    float side = 10;
    // Each square has a page of its own, so that each is a draw call.
    int page = 0;
};

class DamageTest : public testing::Test {
protected:
    // Even a call whose result is dropped counts: _damage remembers its frame, and the next call
    // is compared with it.
    std::vector<PixelRect> Paint(const std::vector<Square>& squares, float blur = 0, PixelRect screen = kScreen) {
        Batcher batcher;
        batcher.BeginFrame(screen.width, screen.height);
        // The view is as large as the screen and unmoved, so a square's corner is its place in
        // pixels and the expected areas can be read off the squares.
        batcher.BeginView(Affine{}, {{0, 0}, {float(screen.width), float(screen.height)}}, kWhite);
        for (const Square& square : squares) {
            batcher.ResetPen();
            std::vector<Vertex> corners;
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                corners.push_back({square.corner + uv * square.side, uv, kWhite});
            }
            batcher.Add(_pages[square.page].get(), corners, std::vector{0, 1, 2, 2, 1, 3});
        }
        batcher.EndView(blur);
        return _damage.Since(batcher, [&](const Batcher::Command& command) {
            // A page's place in _pages picks its version. A texture that is none of them gives 0,
            // which no page has as its version here.
            const auto page = std::ranges::find(_pages, command.style.texture, &Asset<Texture>::get);
            return Damage::Look{.texture = page == _pages.end() ? 0 : _versions[page - _pages.begin()]};
        });
    }

    std::array<Asset<Texture>, 3> _pages{Texture::FromImage(Image(1, 1)), Texture::FromImage(Image(1, 1)),
                                         Texture::FromImage(Image(1, 1))};
    // In step with _pages: a new number here makes the page at the same place count as changed.
    std::array<std::uint64_t, 3> _versions{1, 2, 3};
    Damage _damage;
};

// A quad of 100 x 100 pixels from a page of its size, as a sprite whose opaque part is known, and where the painter
// may leave out what it hides: 24 texels and a pixel within that part, and within what a mask lets wholly through.
TEST(CoverTest, OnlyASolidPlainUprightQuadCoversAndOnlyWellWithinItsOpaquePartAndItsMask) {
    const Asset<Texture> page = Texture::FromImage(Image(100, 100));
    const Rect all{{0, 0}, {1, 1}};
    // In the order of the texture corners (0, 0), (1, 0), (0, 1), (1, 1). The page's 100 texels
    // fall on 100 pixels, so 24 texels and a pixel take 25 from each side: 75 to 125.
    const std::array<Vec2, 4> upright{Vec2(50, 50), Vec2(150, 50), Vec2(50, 150), Vec2(150, 150)};
    const std::array<Vec2, 4> quarter{Vec2(150, 50), Vec2(150, 150), Vec2(50, 50), Vec2(50, 150)};
    std::array<Vec2, 4> tilted;
    for (size_t i = 0; i < 4; ++i) tilted[i] = Affine::From({100, 100}, 0.5f, {1, 1}) * (upright[i] - 100.0f);
    Material glow{.shader = Shader::Glow};
    enum class Masked { No, Inside, Outside };
    const struct {
        const char* name;
        std::array<Vec2, 4> corners = {};
        const Texture* texture = nullptr;
        Rect opaque;
        float alpha = 1;
        bool additive = false;
        const Material* material = nullptr;
        Masked masked = Masked::No;
        PixelRect cover;
    } cases[] = {
        {"upright", upright, page.get(), all, 1, false, nullptr, Masked::No, {75, 75, 50, 50}},
        {"turned a quarter", quarter, page.get(), all, 1, false, nullptr, Masked::No, {75, 75, 50, 50}},
        {"opaque over most of it",
         upright,
         page.get(),
         {{0, 0}, {0.8f, 1}},
         1,
         false,
         nullptr,
         Masked::No,
         {75, 75, 30, 50}},
        {"tilted", tilted, page.get(), all},
        {"faded", upright, page.get(), all, 0.99f},
        {"adding light", upright, page.get(), all, 1, true},
        {"glowing", upright, page.get(), all, 1, false, &glow},
        {"plain colour, no page", upright, nullptr, all, 1, false, nullptr, Masked::No, {51, 51, 98, 98}},
        {"inside a mask", upright, page.get(), all, 1, false, nullptr, Masked::Inside, {75, 75, 19, 19}},
        {"outside a mask", upright, page.get(), all, 1, false, nullptr, Masked::Outside},
    };
    // Where the page is opaque up to 0.8, that part ends at 50 + 80 = 130, less 25 is 105, so the
    // cover is 30 wide. Without a page there are no texels to keep clear of, and a pixel each side
    // leaves 51 to 149.
    for (const auto& test : cases) {
        Batcher batcher;
        batcher.BeginFrame(200, 200);
        batcher.BeginView(Affine{}, {{0, 0}, {200, 200}}, kWhite);
        batcher.ResetPen();
        const std::vector<int> indices{0, 1, 2, 2, 1, 3};
        const auto add = [&](const std::array<Vec2, 4>& corners, Color color, const Texture* texture) {
            std::vector<Vertex> vertices;
            // The texture corner comes from the upright quad whatever corners are given, (150, 50)
            // / 100 - 0.5 being (1, 0), so the quarter turn really turns the page.
            for (size_t i = 0; i < 4; ++i) vertices.push_back({corners[i], upright[i] / 100.0f - 0.5f, color});
            batcher.Add(texture, vertices, indices, test.opaque);
        };
        if (test.masked != Masked::No) {
            // Its shape, smaller, lets all through from 66 to 94.
            batcher.BeginMask();
            batcher.SetCutoff(0.5f);
            // Here 100 texels fall on 60 pixels, so the margin is 14.4 + 1 = 15.4, and 65.4 to
            // 94.6 rounds inwards to 66 to 94. The quad's own cover starts at 75, which leaves 19.
            add({Vec2(50, 50), Vec2(110, 50), Vec2(50, 110), Vec2(110, 110)}, kWhite, page.get());
            batcher.UseMask(batcher.EndMask(), test.masked == Masked::Outside);
        }
        // Set once the mask is done, so that the material and the added light touch the quad
        // alone.
        if (test.material) batcher.SetMaterial(*test.material);
        batcher.SetAdditive(test.additive);
        add(test.corners, Color{1, 0, 0, test.alpha}, test.texture);
        batcher.EndView(0);
        const Batcher::Command& drawn = batcher.Commands().back();
        // Empty covers may differ in their numbers, so they are made the same before comparing.
        EXPECT_EQ(drawn.cover.IsEmpty() ? PixelRect{} : drawn.cover, test.cover) << test.name;
    }
}

TEST_F(DamageTest, TheFirstFrameAnotherSizeABlurOrForgettingPaintsTheWholeScreen) {
    const std::vector<Square> still{{{10, 10}}, {{50, 50}, 10, 1}};
    EXPECT_THAT(Paint(still), ElementsAre(kScreen));
    EXPECT_THAT(Paint(still), IsEmpty());
    constexpr PixelRect kTaller{0, 0, 200, 150};
    EXPECT_THAT(Paint(still, 0, kTaller), ElementsAre(kTaller));
    EXPECT_THAT(Paint(still, 0, kTaller), IsEmpty());
    EXPECT_THAT(Paint(still, 2, kTaller), ElementsAre(kTaller));
    _damage.Forget();
    EXPECT_THAT(Paint(still, 0, kTaller), ElementsAre(kTaller));
}

// The move from (100, 50) to (104, 52) gives one area around both places: 99 to 115 across, 49 to
// 63 the other way.
TEST_F(DamageTest, WhatMovesComesOrGoesChangesOnlyWhereItWasAndIs) {
    Paint({{{10, 10}}, {{100, 50}, 10, 1}});
    // A pixel more each way.
    EXPECT_THAT(Paint({{{10, 10}}, {{104, 52}, 10, 1}}), ElementsAre(PixelRect{99, 49, 16, 14}));
    EXPECT_THAT(Paint({{{10, 10}}}), ElementsAre(PixelRect{103, 51, 12, 12}));
    EXPECT_THAT(Paint({{{10, 10}}, {{150, 80}, 10, 2}}), ElementsAre(PixelRect{149, 79, 12, 12}));
    // Nothing moves, but page 0 now looks different; the square on page 2 stays out of the result.
    _versions[0] = 7;
    EXPECT_THAT(Paint({{{10, 10}}, {{150, 80}, 10, 2}}), ElementsAre(PixelRect{9, 9, 12, 12}));
}

TEST_F(DamageTest, OfADrawCallOnlyThePiecesThatChangeDo) {
    // On one page the three share a draw call.
    Paint({{{10, 10}}, {{100, 50}}, {{170, 80}}});
    EXPECT_THAT(Paint({{{10, 10}}, {{104, 52}}, {{170, 80}}}), ElementsAre(PixelRect{99, 49, 16, 14}));
    // The new square comes third and pushes the last one back a place, yet that one does not count
    // as changed.
    EXPECT_THAT(Paint({{{10, 10}}, {{104, 52}}, {{60, 20}}, {{170, 80}}}), ElementsAre(PixelRect{59, 19, 12, 12}));
    EXPECT_THAT(Paint({{{10, 10}}, {{60, 20}}, {{170, 80}}}), ElementsAre(PixelRect{103, 51, 12, 12}));
    // What the page shows changes all of them.
    _versions[0] = 7;
    EXPECT_THAT(Paint({{{10, 10}}, {{60, 20}}, {{170, 80}}}), ElementsAre(PixelRect{9, 9, 172, 82}));
}

TEST_F(DamageTest, ALongStripRepaintsOnlyAroundThePartOfItThatMoved) {
    // One shape of twenty squares in a row, as a line adds itself, whose last corner may be lifted.
    const auto paint = [&](float lift) {
        Batcher batcher;
        batcher.BeginFrame(kScreen.width, kScreen.height);
        batcher.BeginView(Affine{}, {{0, 0}, {float(kScreen.width), float(kScreen.height)}}, kWhite);
        batcher.ResetPen();
        std::vector<Vertex> corners;
        std::vector<int> indices;
        for (int i = 0; i <= 20; ++i) {
            // Both corners of the last pair move, so just the twentieth square changes, between x
            // 176 and 185.
            const float y = i == 20 ? 10 + lift : 10;
            corners.push_back({{5 + i * 9.0f, y}, {0, 0}, kWhite});
            corners.push_back({{5 + i * 9.0f, y + 6}, {0, 1}, kWhite});
            if (i == 0) continue;
            // Pair i has the corners 2i and 2i + 1, and each square joins it to the pair before.
            const int at = 2 * i;
            indices.insert(indices.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
        }
        batcher.Add(nullptr, corners, indices);
        batcher.EndView(0);
        return _damage.Since(batcher, [](const Batcher::Command&) { return Damage::Look{}; });
    };
    paint(0);
    const std::vector<PixelRect> areas = paint(3);
    ASSERT_EQ(areas.size(), 1u);
    // The whole strip is 180 wide, so an area under 50 is a part of it, and one that reaches 186
    // holds the end at 185 with its pixel of margin.
    EXPECT_LT(areas[0].width, 50);
    EXPECT_GE(areas[0].x + areas[0].width, 186);
}

TEST_F(DamageTest, ScatteredChangesMakeAFewAreasThatOverlapNone) {
    std::vector<Square> before;
    std::vector<Square> after;
    for (int i = 0; i < 12; ++i) {
        const Vec2 corner(i * 16 % 190, i * 37 % 90);
        before.push_back({corner, 6, i % 3});
        after.push_back({corner + Vec2(1, 0), 6, i % 3});
    }
    Paint(before);
    const std::vector<PixelRect> areas = Paint(after);
    EXPECT_LE(areas.size(), Damage::kMaxAreas);
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_TRUE(areas[i].Within(areas[j]).IsEmpty());
    }
    for (const Square& square : after) {
        // Where the square was and is: 6 wide and moved by 1 makes 7, and a pixel of margin on the
        // right makes 8. The left margin is not asked for, since the first square starts at the
        // screen's edge.
        const PixelRect drawn{int(square.corner.x) - 1, int(square.corner.y), 8, 6};
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const PixelRect& area) { return area.Within(drawn) == drawn; }));
    }
}

}  // namespace
}  // namespace Engine
