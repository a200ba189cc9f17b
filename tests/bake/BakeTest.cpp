/*
 * Writes small SVG art and rig files to a source folder, bakes them into an output folder through
 * a cache, and checks what comes out. Some tests load the baked assets and read their bounds,
 * pages and pixels, or put one object on a stage and compare points of the picture; others look at
 * the names in the store, the count of what was rendered and the errors. SetUp lays down the toy
 * rig that the tests share, and a test adds files of its own before it bakes. Show and ShowSprite
 * come after a bake, since it makes what they name.
 */
#include "Bake.h"

#include <bit>

#include "Engine/Content/Store.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Support/PictureTest.h"
#include "Support/TestContent.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class BakeTest : public PictureTest {
protected:
    // A hundred SVG units make one world unit, and y turns round: the body, from -100 to 0, stands
    // from 0 to 1 on stage. The arm's pivot, 50 -90, becomes (0.5, 0.9). The pixel checks below
    // rest on these numbers.
    void SetUp() override {
        WriteSvg("toy.svg", R"(
<style>.red { fill: #f00 } .blue { fill: #00f } .blue .trim { fill: #0f0 }</style>
<g id="toy-body"><rect x="-50" y="-100" width="100" height="100"/></g>
<g id="toy-body-spots"><rect class="trim" x="-50" y="-40" width="40" height="40"/></g>
<g id="arm" data-pivot="50 -90"><rect x="50" y="-100" width="100" height="20"/></g>)");
        // Only the blue skin has markings, so the spots show on blue and not on red. The wave
        // lasts one second and ends with the arm upright.
        _source.Write("toy.rig.yaml", R"(
art: toy
prefix: toy-
skins: {red: {class: red}, blue: {class: blue, markings: spots}}
bones: {body: , arm: {parent: body}}
slots: {body: , arm: }
animations: {wave: {length: 1, arm.rotate: [0, -90]}})");
    }

    void WriteSvg(const std::string& name, const std::string& body, const std::string& attributes = "") {
        _source.Write(name, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body));
    }
    // Each call uses the same three folders, so a second bake in a test meets the output and the
    // cache of the first.
    Bake::Outcome RunBake() { return Bake::Run({_source.Folder(), _output.Folder(), _cache.Path()}); }
    void Show(const std::string& components) {
        OpenObjects("- {Camera: }\n- {name: shown, " + components + "}");
        Look();
    }
    void ShowSprite(const std::string& name) { Show("SpriteRenderer: {sprite: 'sheet#" + name + "'}"); }

    static bool Stored(const std::filesystem::path& output, const std::string& name) {
        return Store(output / Store::kFileName).HasFile(name);
    }

    // Samples the pose at the end of the wave. The arm reaches 1 unit from its pivot at (0.5,
    // 0.9), so upright it ends at y 1.9 and covers (0.5, 1.8), while (1.2, 0.9), where it lay when
    // level, is bare. The green point is in the spots, which span x -0.5 to -0.1 and y 0 to 0.4.
    void ExpectBlueToyWithItsArmUp() {
        EXPECT_THAT(PixelAt({0.3f, 0.2f}), LooksLike(kBlue));
        EXPECT_THAT(PixelAt({-0.3f, 0.2f}), LooksLike(kGreen));
        EXPECT_THAT(PixelAt({0.5f, 1.8f}), LooksLike(kBlue));
        EXPECT_THAT(PixelAt({1.2f, 0.9f}), LooksLike(kWhite));
    }

    TestContent _source;
    TestContent _output;
    TemporaryFolder _cache;
};

TEST_F(BakeTest, ARigLooksTheSameOnStageAsPosedInASprite) {
    // One sprite is made for each word of data-each, and {1} is the part after the underscore:
    // toy_blue gives card_blue, in the skin blue.
    WriteSvg("sheet.atlas.svg", R"(
<g id="card_{1}" data-each="toy_red toy_blue"><g data-rig="toy" data-skin="{1}" data-animation="wave" data-time="1"/></g>
<g id="arm"><g data-rig="toy" data-slots="arm"/></g>)");
    ASSERT_THAT(RunBake().errors, IsEmpty());

    // Without looping, one second of steps leaves the clip's last pose standing, the same one that
    // data-time 1 puts into the sprite. The skin changes on the live component, so the switch from
    // red to blue is tested too.
    Show("SkeletonAnimation: {rig: toy, animation: wave, loop: false}");
    EXPECT_THAT(PixelAt({1.2f, 0.9f}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({-0.3f, 0.2f}), LooksLike(kRed));
    SkeletonAnimation& toy = Named<SkeletonAnimation>("shown");
    toy.SetSkin("blue");
    StepSeconds(1);
    Look();
    ExpectBlueToyWithItsArmUp();
    EXPECT_NEAR(toy.Bounds().max.y, 1.9f, 0.02f);

    ShowSprite("card_blue");
    ExpectBlueToyWithItsArmUp();
    ShowSprite("arm");
    // The arm keeps its place in the rig when it is drawn alone, and is red though no skin is
    // named. Where the body's middle would be, nothing is drawn.
    EXPECT_THAT(PixelAt({1.2f, 0.9f}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({0, 0.5f}), LooksLike(kWhite));
}

TEST_F(BakeTest, SpritesAreTrimmedBoxedAndDressedAsTheirAttributesSay) {
    WriteSvg("sheet.atlas.svg", R"x(
<g id="plain" transform="translate(500 0)" class="red"><use href="#toy-body"/></g>
<g id="centred" data-pivot="center" data-density="1" data-border="10 20 30 40"><use href="#plain"/></g>
<g id="boxed" data-box="-100 -100 300 200" data-pivot="100 0" data-page="other"><use href="#plain"/></g>
<g id="edged" data-edge="20 #0f0" data-flat="#0000ff"><use href="#plain"/></g>
<g id="grey" data-grey="0.5"><use href="#plain"/></g>)x",
             "data-include='toy' data-density='2'");
    ASSERT_THAT(RunBake().errors, IsEmpty());

    const Asset<Atlas> atlas = LoadAsset<Atlas>("sheet");
    // Bounds are measured from the pivot. For "boxed", x runs from -100 to 200 around a pivot at
    // 100, which gives -2 to 1, and y from -100 to 100 gives -1 to 1, however little of the box is
    // filled. The translation on "plain" does not shift its bounds.
    const std::pair<const char*, Rect> bounds[] = {
        {"plain", {{-0.5f, 0}, {0.5f, 1}}}, {"centred", {{-0.5f, -0.5f}, {0.5f, 0.5f}}}, {"boxed", {{-2, -1}, {1, 1}}}};
    for (const auto& [name, expected] : bounds) {
        EXPECT_THAT(atlas->Get(name)->Bounds().min, IsNear(expected.min.x, expected.min.y)) << name;
        EXPECT_THAT(atlas->Get(name)->Bounds().max, IsNear(expected.max.x, expected.max.y)) << name;
    }
    // 100 units at the sheet's density of 2 are 200 pixels.
    EXPECT_EQ(atlas->Get("plain")->rect.width, 200);
    // The second number of data-border, 20, is the top one, and is 0.2 in world units.
    EXPECT_FLOAT_EQ(atlas->Get("centred")->border.top, 0.2f);
    EXPECT_EQ(atlas->Get("plain")->texture, atlas->Get("grey")->texture);
    // data-page keeps "boxed" off the page that the others share.
    EXPECT_NE(atlas->Get("plain")->texture, atlas->Get("boxed")->texture);

    ShowSprite("edged");
    EXPECT_THAT(PixelAt({0.4f, 0.5f}), LooksLike(kBlue));
    // The edge adds 0.2 around the body, whose side is at x 0.5, so 0.65 is in the band. The next
    // point is 0.18 past the corner both ways, about 0.25 from it, so it is bare only if the band
    // turns the corner in a round.
    EXPECT_THAT(PixelAt({0.65f, 0.5f}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({0.68f, 1.18f}), LooksLike(kWhite));
    ShowSprite("grey");
    EXPECT_THAT(PixelAt({0, 0.5f}), LooksLike(Color{0.65f, 0.65f, 0.65f}));
    // However far it is blown up, a solid sprite is solid to its rim.
    Show("scale: 20, at: [-10, -10], SpriteRenderer: {sprite: 'sheet#plain'}");
    // At 20 times the size and moved by -10, the sprite's right side is at x 0. A point 0.02
    // inside it is 0.001 of a sprite unit, or 0.2 of a pixel of the page, from the rim, so any
    // softening there would show.
    EXPECT_THAT(PixelAt({-0.02f, 0}), LooksLike(kRed));
}

TEST_F(BakeTest, ASpriteTellsTheLargestRectangleOfItThatIsWhollyOpaque) {
    // A frame round a hole, wider than it is tall, on a soft shadow; a faint sheet; a bar too thin to be worth it.
    WriteSvg("sheet.atlas.svg", R"(
<g id="frame"><rect x="-20" y="-20" width="440" height="240" fill="#000" opacity="0.3"/>
  <path d="M0 0 H400 V200 H0 Z M60 50 V150 H340 V50 Z" fill="#f00" fill-rule="evenodd"/></g>
<g id="faint"><rect width="300" height="300" fill="#00f" opacity="0.9"/></g>
<g id="bar"><rect width="300" height="20" fill="#0f0"/></g>)",
             "data-density='1'");
    ASSERT_THAT(RunBake().errors, IsEmpty());
    const Asset<Atlas> atlas = LoadAsset<Atlas>("sheet");
    const Sprite& frame = *atlas->Get("frame");
    // The band above or below the hole: 400 x 50, less a pixel or so of soft edge.
    EXPECT_NEAR(frame.opaque.width, 400, 2);
    EXPECT_NEAR(frame.opaque.height, 50, 2);
    const Image solid = frame.texture->Read(frame.opaque);
    // A rectangle of the right size could still lie in the wrong place, so each pixel in it must
    // be the full red, without shadow or soft edge.
    EXPECT_TRUE(std::ranges::all_of(solid.pixels, [](Pixel pixel) { return pixel == Pixel{255, 0, 0, 255}; }));
    // An opacity of 0.9 is not opaque, so no part of this sprite counts, however large it is.
    EXPECT_TRUE(atlas->Get("faint")->opaque.IsEmpty());
    EXPECT_TRUE(atlas->Get("bar")->opaque.IsEmpty());
}

TEST_F(BakeTest, SpritesOverflowOntoMorePagesWithoutCoveringEachOther) {
    // A name holds the red level in hexadecimal, the width and the height: 10_900_700 is 900 by
    // 700 in #100000. Each sprite has a colour of its own, so pixels that come from a neighbour
    // can be told apart.
    WriteSvg("sheet.atlas.svg", R"(
<g id="{}" data-each="10_900_700 20_1300_900 30_700_1100 40_1000_1000 50_2500_40 60_30_30 70_1100_300 80_2040_56">
  <rect width="{1}" height="{2}" fill="#{0}0000"/></g>)",
             "data-density='1'");
    ASSERT_THAT(RunBake().errors, IsEmpty());
    const Asset<Atlas> atlas = LoadAsset<Atlas>("sheet");
    ASSERT_EQ(atlas->Names().size(), 8u);
    for (const std::string& name : atlas->Names()) {
        // stoi stops at the underscore, so "10_900_700" read in base 16 gives 16, the red of
        // #100000.
        const Pixel expected{static_cast<std::uint8_t>(std::stoi(name, nullptr, 16)), 0, 0, 255};
        const Image image = atlas->Get(name)->ReadPixels();
        // Each pixel must have the sprite's own colour; one covered by a neighbour or left blank
        // makes the count fall short.
        EXPECT_EQ(std::ranges::count(image.pixels, expected), image.width * image.height) << name;
        // Software GL draws from a page with a side of a power of two with code of its own, built when first met.
        const Texture& page = *atlas->Get(name)->texture;
        EXPECT_FALSE(std::has_single_bit(unsigned(page.Width())) || std::has_single_bit(unsigned(page.Height())))
            << name << " is on a page of " << page.Width() << " x " << page.Height();
    }
}

TEST_F(BakeTest, OnlyWhatChangedIsDrawnAgainAndWhatIsGoneIsRemoved) {
    // Only the circle of "b" depends on the radius, so a second call changes one sprite and leaves
    // "a" as it was.
    const auto writeSheet = [&](int radius) {
        WriteSvg("sheet.atlas.svg", fmt::format("<g id='a'><circle r='9'/></g><g id='b'><circle r='{}'/></g>", radius));
    };
    writeSheet(20);
    _source.Write("Sound/tune.opus", "clip");
    _source.Write("Sound/tune.abc", "score");
    EXPECT_EQ(RunBake().rendered, 6);
    EXPECT_TRUE(Stored(_output.Folder(), "Sound/tune.opus"));
    EXPECT_FALSE(Stored(_output.Folder(), "Sound/tune.abc") || Stored(_output.Folder(), "toy.svg"));
    // The folder itself holds just two entries, because the baked files are inside the store.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(_output.Folder()), {}),
                testing::UnorderedElementsAre(_output.Folder() / ".baked", _output.Folder() / Store::kFileName));

    writeSheet(300);
    remove(_source.Folder() / "Sound/tune.opus");
    // The first bake drew 6; now only "b" is drawn, and the rest comes from what was kept.
    EXPECT_EQ(RunBake().rendered, 1);
    EXPECT_FALSE(Stored(_output.Folder(), "Sound/tune.opus"));
    const Store stored(_output.Folder() / Store::kFileName);
    // There are three atlases, those of the toy's two skins and the sheet. A page left over from
    // the smaller circle would raise the count.
    EXPECT_EQ(
        std::ranges::count_if(stored.Entries(), [](const auto& entry) { return entry.first.starts_with("Pages/"); }),
        3);

    // A new output folder with the same cache needs no drawing at all, yet gets the full content.
    const TemporaryFolder otherCheckout;
    EXPECT_EQ(Bake::Run({_source.Folder(), otherCheckout.Path(), _cache.Path()}).rendered, 0);
    EXPECT_TRUE(Stored(otherCheckout.Path(), "sheet.atlas.json"));
}

TEST_F(BakeTest, WhatOnlyTheToolsReadIsStoredApartWithThePagesThatTheGameDoesNotShow) {
    // This sheet and Docs/also draw the same circle, so their pages are alike, while Docs/own
    // draws a smaller one and needs a page of its own.
    WriteSvg("sheet.atlas.svg", "<g id='b'><circle r='20'/></g>");
    WriteSvg("Docs/also.atlas.svg", "<g id='b'><circle r='20'/></g>");
    WriteSvg("Docs/own.atlas.svg", "<g id='a'><circle r='9'/></g>");
    _source.Write("Docs/Picture.template.yaml", "SpriteRenderer: {sprite: 'Docs/own#a'}");
    const TemporaryFolder tools;
    ASSERT_THAT(Bake::Run({_source.Folder(), _output.Folder(), _cache.Path(), tools.Path()}).errors, IsEmpty());

    // Reduces each page to the word "page", so that the lists compare how many pages a store has
    // without depending on their names.
    const auto names = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        const Store store(folder / Store::kFileName);
        for (const auto& [name, entry] : store.Entries()) {
            names.push_back(name.starts_with("Pages/") ? "page" : name);
        }
        return names;
    };
    // The page that both show is the game's.
    EXPECT_THAT(names(_output.Folder()),
                testing::UnorderedElementsAre("page", "sheet.atlas.json", "toy.rig.json", "toy.rig.yaml",
                                              "toy.red.atlas.json", "toy.blue.atlas.json", "page", "page"));
    EXPECT_THAT(names(tools.Path()), testing::UnorderedElementsAre("Docs/also.atlas.json", "Docs/own.atlas.json",
                                                                   "Docs/Picture.template.yaml", "page"));
}

TEST_F(BakeTest, AFolderOfOtherFilesIsNotCleared) {
    // The bake must refuse with an error before it removes anything, since the output folder
    // already holds a file that is not its own.
    _output.Write("letter.txt", "Dear Pomu");
    EXPECT_THAT(RunBake().errors, testing::SizeIs(1));
    EXPECT_TRUE(exists(_output.Folder() / "letter.txt"));
}

TEST_F(BakeTest, AFaultIsOneErrorWithItsFileAndLineUntilItIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'><use href='#nothing'/></g>", "href: there is no \"#nothing\""},
        {"<g id='a' data-pivto='1 2'/>", "data-pivto: unknown attribute"},
        {"<g id='a' data-box='1 2'/>", "data-box: must be 4 numbers"},
        {"<g id='a'/>", "a: draws nothing"},
        {"<g id='a'><rect width='3000' height='9'/></g>", "lower its density"},
        {"<g id='a'><circle r='9'/></g><g id='a'/>", "written twice"},
        {"<g id='a'><g data-rig='toy' data-skin='pink'/></g>", "no skin \"pink\""},
        {"<g id='a'><g data-rig='doll'/></g>", "no doll.rig.yaml"},
        {"<g id='a'></p>", "mismatch"},
    };
    for (const auto& [body, problem] : cases) {
        WriteSvg("sheet.atlas.svg", fmt::format("\n{}", body));
        EXPECT_THAT(RunBake().errors,
                    ElementsAre(AllOf(testing::StartsWith("sheet.atlas.svg:2: "), HasSubstr(problem))));
    }
    // Nothing has changed since the last case, and the error must come again: a failed bake may
    // not pass for one that is up to date.
    EXPECT_THAT(RunBake().errors, testing::SizeIs(1));

    remove(_source.Folder() / "sheet.atlas.svg");
    // The piece looked for is the prefix from toy and the slot's name: "toy-" and "leg".
    _source.Write("legs.rig.yaml", "extends: toy\nslots: {leg: {bone: body}}");
    _source.Write("wings.rig.yaml", "art: toy\nanimations: {flap: {length: 1, wing.x: 3}}");
    // Both rigs are reported by one bake, so a fault in one does not hide that in the other.
    EXPECT_THAT(RunBake().errors, ElementsAre(HasSubstr("legs.rig.yaml:2: leg: there is no piece \"toy-leg\""),
                                              HasSubstr("wings.rig.yaml:2: wing.x: there is no bone")));
}

}  // namespace
}  // namespace Engine
