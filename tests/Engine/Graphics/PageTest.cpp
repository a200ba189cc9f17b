#include <png.h>

#include <fstream>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Graphics/PageReader.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Support/PictureTest.h"

namespace Engine {
namespace {

// Gradients under noise, with every alpha, so that each filter has something to do.
Image Speckled(int width, int height) {
    Image image(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525 + 1013904223;
            image.At(x, y) = {std::uint8_t(x * 3 + (noise >> 28)), std::uint8_t(y * 5), std::uint8_t(noise >> 24),
                              std::uint8_t((x + y) * 7)};
        }
    }
    return image;
}

// An 8-bit RGBA PNG in which every row has the one filter.
std::string EncodeWithFilter(const Image& image, int filter) {
    std::string png;
    png_struct* writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(writer);
    png_set_write_fn(
        writer, &png,
        [](png_struct* to, png_byte* bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(writer, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, 0, filter);
    // Small pieces, so that the stream is split over many chunks.
    png_set_compression_buffer_size(writer, 1000);
    png_write_info(writer, info);
    for (int y = image.height - 1; y >= 0; --y) png_write_row(writer, &image.At(0, y).r);
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return png;
}

// For chunks shorter than 256 bytes.
void FixChecksum(std::string& png, size_t chunkAt) {
    const auto length = std::uint32_t(static_cast<unsigned char>(png[chunkAt + 3]));
    std::uint32_t crc = ~0u;
    for (size_t i = chunkAt + 4; i < chunkAt + 8 + length; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i) png[chunkAt + 8 + length + i] = char(crc >> (24 - 8 * i));
}

TEST(PageReaderTest, ReadsEveryFilterAsThePngLibraryDoes) {
    const Image image = Speckled(67, 41);
    for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
        const std::string png = EncodeWithFilter(image, filter);
        const std::optional<Image> read = DecodePage(png, image.width, image.height);
        ASSERT_TRUE(read) << filter;
        EXPECT_EQ(read->pixels, image.pixels) << filter;
        EXPECT_EQ(read->pixels, Image::Decode(png)->pixels) << filter;
    }
}

TEST(PageReaderTest, RefusesDamagedPagesAndPagesOfAnotherKind) {
    const Image image = Speckled(16, 8);
    const std::string png = EncodeWithFilter(image, PNG_FILTER_UP);
    const size_t stream = png.find("IDAT") - 4;
    std::string flipped = png;
    flipped[stream + 12] ^= 0x10;
    // The same with its checksum mended, which only the compressed stream's own check catches.
    std::string mended = flipped;
    FixChecksum(mended, stream);
    std::string noEnd = png.substr(0, png.rfind("IEND") - 4);
    std::string grey = png;
    grey[8 + 8 + 9] = 0;
    FixChecksum(grey, 8);

    for (const std::string& bytes : {png.substr(0, png.size() / 2), flipped, mended, noEnd, grey}) {
        EXPECT_FALSE(DecodePage(bytes, image.width, image.height));
    }
    EXPECT_FALSE(DecodePage(png, image.width, image.height + 1));
    EXPECT_TRUE(DecodePage(png, image.width, image.height));
}

class PageDecoderTest : public PictureTest {
protected:
    PageDecoderTest() {
        Speckled(300, 200).SavePng(folder.Path() / "big.0.png");
        std::ofstream(folder.Path() / "big.atlas.json") << R"({
            "pages": [{"file": "big.0.png", "width": 300, "height": 200}],
            "sprites": {"all": {"page": 0, "rect": [0, 0, 300, 200], "pivot": [150, 100], "density": 1}}})";
        std::ofstream(folder.Path() / "Far.scene.yaml") << R"(objects:
- {name: camera, Camera: }
- {name: picture, active: false, SpriteRenderer: {sprite: "big#all"}})";
        Content::AddRoot(folder.Path());
        // Until something has painted, nothing is decoded ahead.
        OpenObjects("- {name: camera, Camera: }");
        Look();
    }

    static PageDecoder& Decoder() { return World::Get<PageDecoder>(); }
    // The page shown whole, uploaded and no longer held by the decoder.
    const Texture& ShowPage() {
        OpenObjects(R"(
- {name: camera, Camera: }
- {name: picture, SpriteRenderer: {sprite: "big#all"}})");
        Look();
        return *Named<SpriteRenderer>("picture").sprite->texture;
    }
    // The workers keep the clock's time, not the game's.
    bool StepAWhileUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 5000 && !condition(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    TemporaryFolder folder;
};

TEST_F(PageDecoderTest, APageDecodedAheadIsThePageReadDirectlyPremultipliedAndHalved) {
    const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
    const Texture& page = *atlas->Find("all")->texture;
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));

    const DecodedPage decoded = Decoder().Take(page, true);
    Image direct = ReadPage("big.0.png", 300, 200);
    direct.Premultiply();
    EXPECT_EQ(decoded.pixels.pixels, direct.pixels);
    ASSERT_EQ(decoded.halves.size(), size_t(PageDecoder::kHalvings));
    EXPECT_EQ(decoded.halves[0].pixels, direct.Halved().pixels);
    EXPECT_EQ(decoded.halves[2].width, 37);
    EXPECT_EQ(Decoder().HeldBytes(), 0u);
}

TEST_F(PageDecoderTest, APageUploadedWholeIsHalvedByAWorkerOnceItShrinksAndShowsMeanwhile) {
    const Texture& page = ShowPage();
    EXPECT_FALSE(Decoder().IsDecoded(page));

    Named("picture").SetLocalScale(0.2f);
    Glance();
    EXPECT_THAT(PixelAt({0, 0}), testing::Ne(Pixel{255, 255, 255, 255}));
    // Decoded again off the painter's thread; only the halves wait, and they are taken at the next frame.
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
    EXPECT_EQ(Decoder().HeldBytes(), 300u * 200 * sizeof(Pixel) / 3);
    Glance();
    EXPECT_FALSE(Decoder().IsDecoded(page));
    EXPECT_EQ(Decoder().HeldBytes(), 0u);
    const Pixel late = PixelAt({0, 0});
    Look();
    EXPECT_EQ(PixelAt({0, 0}), late);
}

// Decoded ahead with no halves and first drawn shrunk and small, a page is uploaded whole and drawn so until a worker
// has halved it; its halves then come as a texture of their own, so that the driver never lays the page out again to
// make room for them in a frame, and they are what the page keeps when it keeps its halves alone.
TEST_F(PageDecoderTest, APageDecodedAheadAndFirstDrawnShrunkIsHalvedByAWorkerIntoATextureOfItsOwnThatItKeeps) {
    const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
    const Texture& page = *atlas->Find("all")->texture;
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
    ASSERT_TRUE(Decoder().IsUnderWayWithoutHalves(page));

    TextureStore store;
    const auto frame = [&](bool shrunk) {
        const TextureStore::Use use{&page, shrunk, 300 * 200, !shrunk};
        store.Forget();
        store.Keep({&use, 1});
        store.Prepare(20 * 300 * 200, false);
        store.Bind(page, shrunk);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        return GLuint(bound);
    };
    const auto width = [](GLuint texture, int level) {
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        return width;
    };
    const GLuint whole = frame(true);
    EXPECT_EQ(width(whole, 0), 300);
    EXPECT_EQ(width(whole, 1), 0);

    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
    const GLuint halves = frame(true);
    EXPECT_NE(halves, whole);
    EXPECT_EQ(width(halves, 0), 150);
    EXPECT_EQ(width(halves, 2), 37);
    EXPECT_EQ(width(whole, 1), 0);
    EXPECT_EQ(frame(false), whole);
    EXPECT_EQ(Decoder().HeldBytes(), 0u);

    // Drawn only shrunk for a while, it keeps them alone: the whole page goes, and nothing is read again.
    for (int step = 0; step < 130; ++step) {
        Step();
        frame(true);
    }
    EXPECT_EQ(frame(true), halves);
    EXPECT_EQ(Decoder().HeldBytes(), 0u);

    // Drawn at its size and shrunk at once, it is read whole again, with no halves, and keeps those it has apart.
    const auto both = [&] {
        const std::array<TextureStore::Use, 2> uses{{{&page, true, 300 * 200, false}, {&page, false, 300 * 200, true}}};
        store.Forget();
        store.Keep(uses);
        store.Prepare(20 * 300 * 200, false);
    };
    both();
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
    EXPECT_TRUE(Decoder().IsUnderWayWithoutHalves(page));
    for (int step = 0; step < 3; ++step) both();
    EXPECT_EQ(frame(true), halves);
    const GLuint again = frame(false);
    EXPECT_NE(again, halves);
    EXPECT_EQ(width(again, 0), 300);
    EXPECT_EQ(width(again, 1), 0);
}

TEST_F(PageDecoderTest, APageDrawnOnlyShrunkForAWhileKeepsOnlyItsHalvesUntilItIsDrawnAtItsSizeAgain) {
    constexpr size_t kWhole = 300 * 200 * sizeof(Pixel);
    ShowPage();
    const Pixel atItsSize = PixelAt({0, 0});
    EXPECT_EQ(Decoder().CopiesBytes(), kWhole);

    Named("picture").SetLocalScale(0.2f);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Step();
            Glance();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    frames(30);
    EXPECT_EQ(Decoder().CopiesBytes(), kWhole * 4 / 3);
    const Pixel shrunk = PixelAt({0, 0});
    // The halves alone draw the same picture.
    frames(150);
    EXPECT_EQ(Decoder().CopiesBytes(), kWhole / 3);
    EXPECT_EQ(PixelAt({0, 0}), shrunk);

    // Drawn at its size again, it is read again; meanwhile it shows, from its halves.
    Named("picture").SetLocalScale(1);
    Glance();
    EXPECT_THAT(PixelAt({0, 0}), testing::Ne(Pixel{255, 255, 255, 255}));
    frames(30);
    EXPECT_EQ(Decoder().CopiesBytes(), kWhole);
    EXPECT_EQ(PixelAt({0, 0}), atItsSize);
    EXPECT_EQ(Decoder().HeldBytes(), 0u);
}

TEST_F(PageDecoderTest, APageThatFirstShowsLargeAndShrunkIsUploadedWithItsHalvesAlone) {
    Speckled(1200, 800).SavePng(folder.Path() / "wide.0.png");
    std::ofstream(folder.Path() / "wide.atlas.json") << R"({
        "pages": [{"file": "wide.0.png", "width": 1200, "height": 800}],
        "sprites": {"all": {"page": 0, "rect": [0, 0, 1200, 800], "pivot": [600, 400], "density": 1}}})";
    OpenObjects(R"(
- {name: camera, Camera: }
- {name: picture, scale: 0.3, SpriteRenderer: {sprite: "wide#all"}})");
    Look();
    EXPECT_EQ(Decoder().CopiesBytes(), 1200u * 800 * sizeof(Pixel) / 3);
    EXPECT_THAT(PixelAt({0, 0}), testing::Ne(Pixel{255, 255, 255, 255}));
}

// As a patient's rig takes the patient's skin once its scene runs: the page that the scene gone showed is still the
// same page, uploaded, and not read again.
TEST_F(PageDecoderTest, APageThatANewSceneNamesOnceItRunsIsTheOneTheSceneGoneShowed) {
    const Ref<const Texture> shown = &ShowPage();
    OpenObjects("- {name: camera, Camera: }");
    {
        const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
        ASSERT_TRUE(shown);
        EXPECT_EQ(atlas->Find("all")->texture.get(), shown.Get());
        for (int step = 0; step < 30; ++step) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(Decoder().HeldBytes(), 0u);
    }
    // A second later what no scene shows is let go.
    Step(61);
    EXPECT_FALSE(shown);
}

TEST_F(PageDecoderTest, AnUploadedPageExpectedAgainIsToldToThePainterWithWhetherItWillShrink) {
    const Texture& page = ShowPage();
    ExpectPagesBelow(Named("picture"), true);
    EXPECT_FALSE(Decoder().IsDecoded(page));
    const std::vector<PageDecoder::Again> again = Decoder().TakeExpectedAgain();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].page.Get(), &page);
    EXPECT_TRUE(again[0].withHalves);
    EXPECT_THAT(Decoder().TakeExpectedAgain(), testing::IsEmpty());
}

TEST_F(PageDecoderTest, NothingIsDecodedAheadBeyondTheCeilingYetAFrameStillGetsItsPage) {
    Decoder().SetCopies(PageDecoder::kCeilingBytes);
    const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
    const Texture& page = *atlas->Find("all")->texture;
    for (int step = 0; step < 100; ++step) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Decoder().HeldBytes(), 0u);
    EXPECT_FALSE(Decoder().IsDecoded(page));
    // The painter decodes what a frame needs itself; until it tells what its copies take, the page counts.
    EXPECT_EQ(Decoder().Take(page, false).pixels.width, 300);

    Decoder().SetCopies(PageDecoder::kCeilingBytes - 300 * 200 * sizeof(Pixel));
    Decoder().Prefetch(page);
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
    // Taken, it counts twice while its copy is made, which leaves no room until the painter tells its copies again.
    Decoder().Take(page, false);
    Decoder().Prefetch(page);
    for (int step = 0; step < 100; ++step) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(Decoder().IsDecoded(page));
}

TEST_F(PageDecoderTest, AScenesDecodedPagesStayAsItsRoomShrinksAndOnlyTheSmallerGoOverTheCeiling) {
    Speckled(100, 80).SavePng(folder.Path() / "small.0.png");
    std::ofstream(folder.Path() / "small.atlas.json") << R"({
        "pages": [{"file": "small.0.png", "width": 100, "height": 80}],
        "sprites": {"all": {"page": 0, "rect": [0, 0, 100, 80], "pivot": [50, 40], "density": 1}}})";
    // No room ahead, so that both are decoded for the scene on its way only.
    Decoder().SetRoom(0, PageDecoder::kExpectedBytes);
    const Asset<Atlas> big = LoadAsset<Atlas>("big");
    const Asset<Atlas> small = LoadAsset<Atlas>("small");
    const Texture& bigPage = *big->Find("all")->texture;
    const Texture& smallPage = *small->Find("all")->texture;
    Decoder().Expect(bigPage);
    Decoder().Expect(smallPage);
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(bigPage) && Decoder().IsDecoded(smallPage); }));

    // The copies of the part on show fill the room: what is decoded for the next waits all the same.
    Decoder().SetRoom(0, 0);
    EXPECT_TRUE(Decoder().IsDecoded(bigPage));
    EXPECT_TRUE(Decoder().IsDecoded(smallPage));

    Decoder().SetCopies(PageDecoder::kCeilingBytes);
    EXPECT_TRUE(Decoder().IsDecoded(bigPage));
    EXPECT_FALSE(Decoder().IsDecoded(smallPage));
}

TEST_F(PageDecoderTest, WhatThePartOnShowExpectsSoonIsDecodedALittleBeyondTheCeiling) {
    Decoder().SetRoom(0, PageDecoder::kExpectedBytes);
    Decoder().SetCopies(PageDecoder::kCeilingBytes);
    const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
    const Texture& page = *atlas->Find("all")->texture;
    Decoder().Expect(page);
    for (int step = 0; step < 100; ++step) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(Decoder().IsDecoded(page));
    Decoder().ExpectSoon(page);
    EXPECT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(page); }));
}

TEST_F(PageDecoderTest, AScenesPagesArriveBeforeItAndAreLetGoWithItsTexturesEvenMidDecode) {
    Scenes::Expect("Far");
    // Once its page is under way the scene holds the atlas, so that this finds the same one.
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().HeldBytes() > 0; }));
    const Asset<Atlas> atlas = LoadAsset<Atlas>("big");
    ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().IsDecoded(*atlas->Find("all")->texture); }));
    // The painter uploads it ahead; the scene then shows it at once.
    Look();
    EXPECT_EQ(Decoder().HeldBytes(), 0u);
    Scenes::Load("Far");
    Step();
    Named("picture").SetActive(true);
    Look();
    EXPECT_THAT(PixelAt({0, 0}), testing::Ne(Pixel{255, 255, 255, 255}));

    // Gone while it decodes or waits: the worker's result is dropped, and a world may end meanwhile. A page of its
    // own, since atlases that name one page share it and the scene holds that one.
    std::filesystem::copy_file(folder.Path() / "big.0.png", folder.Path() / "lone.0.png");
    std::ofstream(folder.Path() / "lone.atlas.json") << R"({
        "pages": [{"file": "lone.0.png", "width": 300, "height": 200}],
        "sprites": {"all": {"page": 0, "rect": [0, 0, 300, 200], "pivot": [150, 100], "density": 1}}})";
    for (int round = 0; round < 3; ++round) {
        Decoder().Want(*Atlas::Load("lone")->Find("all")->texture, true);
        Step();
        ASSERT_TRUE(StepAWhileUntil([&] { return Decoder().HeldBytes() == 0; }));
    }
    Decoder().Want(*Atlas::Load("lone")->Find("all")->texture, false);
    Restart();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

class TextureStoreTest : public PictureTest {
protected:
    static constexpr int kSide = 8;

    // Each as one frame, which draws those pages named.
    void Draw(std::string_view names) {
        std::vector<TextureStore::Use> uses;
        for (const char name : names) {
            Asset<Texture>& page = _pages[name];
            if (!page) page = Texture::FromImage(Image(kSide, kSide));
            uses.push_back({page.get(), false, kSide * kSide});
        }
        _store.Forget();
        _store.Keep(uses);
        _store.Prepare(1e6f, true);
    }
    // Past the second for which a page just drawn stays whatever the budget.
    void Wait() {
        for (int step = 0; step < 61; ++step) Step();
    }
    bool Has(char name) const { return _store.IsReady(*_pages.at(name)); }

    std::map<char, Asset<Texture>> _pages;
    // Room for three.
    TextureStore _store{3 * kSide * kSide * sizeof(Pixel)};
};

TEST_F(TextureStoreTest, APageDrawnAgainSoonAfterItWasLetGoOutlastsThoseThatWereNot) {
    Draw("H");
    Draw("A");
    Draw("B");
    Wait();
    Draw("C");
    EXPECT_FALSE(Has('H'));
    // It comes back, and the oldest goes in its place.
    Draw("H");
    EXPECT_FALSE(Has('A'));
    Draw("C");
    Wait();
    // Two must go: the oldest, then the one drawn before the last that had not come back.
    Draw("DE");
    EXPECT_TRUE(Has('H'));
    EXPECT_FALSE(Has('B'));
    EXPECT_FALSE(Has('C'));
    EXPECT_TRUE(Has('D') && Has('E'));
}

// The helper's hand and a step's sparkle come back at every step: once one has, it stays out of use beyond the
// budget, though not beyond an allowance of its own: the oldest of them go until the others fit in it.
TEST_F(TextureStoreTest, PagesThatCameBackStayBeyondTheBudgetWithinAnAllowance) {
    _pages['L'] = Texture::FromImage(Image(2100, 2100));
    Draw("HL");
    Draw("A");
    Draw("B");
    Wait();
    Draw("C");
    EXPECT_FALSE(Has('H') || Has('L'));
    Draw("L");
    Draw("H");
    Wait();
    Draw("CDE");
    EXPECT_TRUE(Has('H'));
    EXPECT_FALSE(Has('L'));
}

}  // namespace
}  // namespace Engine
