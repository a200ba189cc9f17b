#include "Engine/Graphics/Atlas.h"

#include <fstream>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Support/PictureTest.h"

namespace Engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The page's top left holds a sprite of 40 x 20 pixels: red, with a blue band 10 wide at its left.
class AtlasTest : public PictureTest {
protected:
    AtlasTest() {
        Image page(64, 64);
        page.Paste(Image(40, 20, kRed), 0, 44);
        page.Paste(Image(10, 20, kBlue), 0, 44);
        page.SavePng(folder.Path() / "sheet.0.png");
        std::ofstream(folder.Path() / "sheet.atlas.json") << R"({
            "pages": [{"file": "sheet.0.png", "width": 64, "height": 64}, {"file": "lost.png", "width": 8, "height": 8}],
            "sprites": {"flag": {"page": 0, "rect": [0, 0, 40, 20], "pivot": [0, 20], "density": 2, "border": [12, 0, 0, 0]},
                        "lost": {"page": 1, "rect": [0, 0, 8, 8], "pivot": [4, 4], "density": 1}}})";
        Content::AddRoot(folder.Path());
    }

    TemporaryFolder folder;
};

TEST_F(AtlasTest, PlacesSpritesByPivotAndDensityAndKeepsBordersWhenStretched) {
    OpenObjects(R"(
- {name: camera, Camera: }
- {name: flag, scale: 10, SpriteRenderer: {sprite: "sheet#flag", flipX: true}}
- {name: bar, at: [0, -2], SpriteRenderer: {sprite: "sheet#flag", size: [4, 1]}})");
    EXPECT_THAT(Named<SpriteRenderer>("flag").Bounds().min, IsNear(-2, 0));
    EXPECT_THAT(Named<SpriteRenderer>("flag").Bounds().max, IsNear(0, 1));
    Look();
    EXPECT_EQ(PixelAt({-0.25f, 0.5f}), kBlue);
    EXPECT_EQ(PixelAt({-1.5f, 0.5f}), kRed);
    EXPECT_EQ(PixelAt({0.025f, -1.5f}), kBlue);
    EXPECT_EQ(PixelAt({0.2f, -1.5f}), kRed);
    EXPECT_EQ(Named<SpriteRenderer>("flag").sprite->ReadPixels().At(9, 0), kBlue);
}

TEST_F(AtlasTest, ReportsWhatIsMissingOrDamagedOnceAndCarriesOn) {
    // Damaged before the atlas loads, since its pages are read from then on.
    std::filesystem::resize_file(folder.Path() / "sheet.0.png", 100);
    const Asset<Atlas> atlas = LoadAsset<Atlas>("sheet");
    EXPECT_FALSE(atlas->Find("nothing"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(atlas->Get("nothing"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sheet#nothing")));

    OpenObjects("- {name: camera, Camera: }\n- {name: lost, SpriteRenderer: {sprite: 'sheet#lost'}}");
    Look();
    Look();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("lost.png")));

    Named<SpriteRenderer>("lost").sprite = atlas->Get("flag");
    Look();
    Look();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("sheet.0.png is damaged"));
}

TEST_F(AtlasTest, ReadsABlockLaterAsReadDoesAtOnceWithTheSameError) {
    const Asset<Sprite> flag = LoadAsset<Atlas>("sheet")->Get("flag");
    std::future<Image> later = flag->ReadPixelsLater();
    std::future<Image> band = flag->texture->ReadLater({0, 44, 10, 20});
    const Image now = flag->ReadPixels();
    EXPECT_TRUE(later.get().pixels == now.pixels);
    EXPECT_TRUE(band.get().pixels == Image(10, 20, kBlue).pixels);

    std::filesystem::resize_file(folder.Path() / "sheet.0.png", 100);
    std::future<Image> damaged = flag->ReadPixelsLater();
    EXPECT_THROW(
        try { damaged.get(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "sheet.0.png is damaged");
            throw;
        },
        std::runtime_error);
}

TEST_F(AtlasTest, AtlasesThatNameOnePageShareItsTexture) {
    std::ofstream(folder.Path() / "rig.atlas.json") << R"({
        "pages": [{"file": "sheet.0.png", "width": 64, "height": 64}],
        "sprites": {"arm": {"page": 0, "rect": [0, 0, 10, 20], "pivot": [5, 10], "density": 1}}})";
    std::ofstream(folder.Path() / "odd.atlas.json") << R"({
        "pages": [{"file": "sheet.0.png", "width": 32, "height": 32}],
        "sprites": {"arm": {"page": 0, "rect": [0, 0, 10, 20], "pivot": [5, 10], "density": 1}}})";
    Asset<Atlas> sheet = LoadAsset<Atlas>("sheet");
    Asset<Atlas> rig = LoadAsset<Atlas>("rig");
    EXPECT_EQ(rig->Get("arm")->texture, sheet->Get("flag")->texture);
    // A page said to be of another size is not taken for it.
    EXPECT_NE(LoadAsset<Atlas>("odd")->Get("arm")->texture, sheet->Get("flag")->texture);

    // It lasts while any atlas holds it, and no longer.
    const std::weak_ptr<const Texture> shared = sheet->Get("flag")->texture;
    sheet.reset();
    EXPECT_EQ(Atlas::Load("sheet")->Get("flag")->texture, shared.lock());
    rig.reset();
    EXPECT_TRUE(shared.expired());
}

TEST_F(AtlasTest, TracesOutlinesAheadAsTheyWouldBeInPlace) {
    // Each load is an atlas of its own, so that neither has the other's outlines.
    const Asset<Atlas> ahead = Atlas::Load("sheet");
    const Asset<Atlas> inPlace = Atlas::Load("sheet");
    const std::array offered{ahead->Get("flag"), ahead->Get("lost"), ahead->Get("flag")};
    Sprite::TraceOutlinesSoon(offered);
    ASSERT_EQ(ahead->Get("flag")->Outline().size(), 1u);
    EXPECT_EQ(ahead->Get("flag")->Outline(), inPlace->Get("flag")->Outline());
    // The sprite fills its rectangle, 0.2 by 0.1: a block read from elsewhere on the page would be outlined otherwise,
    // or not at all. The outline is traced in cells of some 0.03.
    Rect extent = Rect::Around(ahead->Get("flag")->Outline()[0][0]);
    for (const Vec2& point : ahead->Get("flag")->Outline()[0]) {
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    EXPECT_LT(distance(extent.min, Vec2(0, 0)), 0.04f);
    EXPECT_LT(distance(extent.max, Vec2(0.2f, 0.1f)), 0.04f);
    // A page that cannot be read fails the asking as it would have in place.
    EXPECT_ANY_THROW(inPlace->Get("lost")->Outline());
    EXPECT_ANY_THROW(ahead->Get("lost")->Outline());
    // One sprite alone, once more on the page already read.
    const Asset<Atlas> alone = Atlas::Load("sheet");
    alone->Get("flag")->TraceOutlineSoon();
    EXPECT_EQ(alone->Get("flag")->Outline(), inPlace->Get("flag")->Outline());
}

TEST_F(AtlasTest, DecodesOnlyWholePicturesWithinTheLimit) {
    const std::string png = Content::ReadBytes("sheet.0.png");
    EXPECT_TRUE(Texture::Decode(png, 64));
    EXPECT_FALSE(Texture::Decode(png, 63));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
}

TEST(SpriteTest, OutlinesEachIslandAndIgnoresHoles) {
    const Asset<Sprite> sprite = PaintSprite({4, 2}, [](Vec2 point) {
        const float fromRing = distance(point, Vec2(-1, 0));
        return (fromRing < 1 && fromRing > 0.5f) || point.x > 1 ? kWhite : kClear;
    });
    ASSERT_EQ(sprite->Outline().size(), 2u);
    for (const Vec2& point : sprite->Outline()[0]) EXPECT_NEAR(distance(point, Vec2(-1, 0)), 1, 0.03f);
    for (const Vec2& point : sprite->Outline()[1]) EXPECT_GT(point.x, 0.97f);
}

}  // namespace
}  // namespace Engine
