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
    std::vector<PixelRect> Paint(const std::vector<Square>& squares, float blur = 0, PixelRect screen = kScreen) {
        Batcher batcher;
        batcher.BeginFrame(screen.width, screen.height);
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
            const auto page = std::ranges::find(_pages, command.style.texture, &Asset<Texture>::get);
            return Damage::Look{.texture = page == _pages.end() ? 0 : _versions[page - _pages.begin()]};
        });
    }

    std::array<Asset<Texture>, 3> _pages{Texture::FromImage(Image(1, 1)), Texture::FromImage(Image(1, 1)),
                                         Texture::FromImage(Image(1, 1))};
    std::array<std::uint64_t, 3> _versions{1, 2, 3};
    Damage _damage;
};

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

TEST_F(DamageTest, WhatMovesComesOrGoesChangesOnlyWhereItWasAndIs) {
    Paint({{{10, 10}}, {{100, 50}, 10, 1}});
    // A pixel more each way.
    EXPECT_THAT(Paint({{{10, 10}}, {{104, 52}, 10, 1}}), ElementsAre(PixelRect{99, 49, 16, 14}));
    EXPECT_THAT(Paint({{{10, 10}}}), ElementsAre(PixelRect{103, 51, 12, 12}));
    EXPECT_THAT(Paint({{{10, 10}}, {{150, 80}, 10, 2}}), ElementsAre(PixelRect{149, 79, 12, 12}));
    _versions[0] = 7;
    EXPECT_THAT(Paint({{{10, 10}}, {{150, 80}, 10, 2}}), ElementsAre(PixelRect{9, 9, 12, 12}));
}

TEST_F(DamageTest, OfADrawCallOnlyThePiecesThatChangeDo) {
    // On one page the three share a draw call.
    Paint({{{10, 10}}, {{100, 50}}, {{170, 80}}});
    EXPECT_THAT(Paint({{{10, 10}}, {{104, 52}}, {{170, 80}}}), ElementsAre(PixelRect{99, 49, 16, 14}));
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
            const float y = i == 20 ? 10 + lift : 10;
            corners.push_back({{5 + i * 9.0f, y}, {0, 0}, kWhite});
            corners.push_back({{5 + i * 9.0f, y + 6}, {0, 1}, kWhite});
            if (i == 0) continue;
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
        const PixelRect drawn{int(square.corner.x) - 1, int(square.corner.y), 8, 6};
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const PixelRect& area) { return area.Within(drawn) == drawn; }));
    }
}

}  // namespace
}  // namespace Engine
