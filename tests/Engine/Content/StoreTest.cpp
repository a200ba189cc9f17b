/*
 * Checks the store, which packs many files into one, on its own and behind Content's lookup. The
 * tests pack files with Store::Pack, write the result to a temporary folder and read it back by
 * name; they also try damaged stores and one that is replaced.
 */
#include "Engine/Content/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Engine/Content/Content.h"
#include "Support/TestContent.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The fixed seed gives the same bytes on each run, and bytes this random do not shrink when
// deflated, so they stand for files that are stored as they are.
std::string Noise(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// this returns.
void WriteStore(const fs::path& file, const std::map<std::string, std::string>& files) {
    std::ofstream(file, std::ios::binary) << Store::Pack(files);
}

TEST(StoreTest, EachFileComesBackAsItWentInAndOnlyWhatShrinksIsDeflated) {
    const TemporaryFolder folder;
    const std::map<std::string, std::string> files = {
        {"Packs/english/Sound/hello.opus", Noise(5000)},
        {"Packs/english/text.xml", std::string(3000, 'a')},
        {"Packs/english2/empty", ""},
        {"scene.yaml", "objects: []\n"},
    };
    WriteStore(folder.Path() / "files", files);
    const Store store(folder.Path() / "files");

    for (const auto& [name, bytes] : files) EXPECT_EQ(store.Read(name), bytes) << name;
    EXPECT_EQ(store.Read("Packs/english"), std::nullopt);
    EXPECT_EQ(store.Entries().at("Packs/english/Sound/hello.opus").storedSize, 5000u);
    EXPECT_LT(store.Entries().at("Packs/english/text.xml").storedSize, 100u);
    // A folder is a whole part of a name.
    EXPECT_TRUE(store.HasFolder("Packs/english"));
    EXPECT_TRUE(store.HasFolder("Packs/english/"));
    EXPECT_FALSE(store.HasFolder("Packs/eng"));
    EXPECT_FALSE(store.HasFolder("scene.yaml"));
    // Counts the unpacked sizes, 5000 + 3000; english2 only shares the beginning of the name and
    // adds nothing.
    EXPECT_EQ(store.FolderSize("Packs/english"), 8000u);
}

TEST(StoreTest, AFileThatIsNoWholeStoreIsRefused) {
    const TemporaryFolder folder;
    const std::string whole = Store::Pack({{"a.yaml", std::string(2000, 'a')}, {"b.opus", Noise(300)}});
    // The cut stores keep their beginning, so they pass for stores at first and must be found out
    // by what is absent, down to a single last byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is no store"},
        {"PNG and more bytes than a store's head", "is no store"},
        {whole.substr(0, 30), "damaged"},
        {whole.substr(0, whole.size() - 1), "damaged"},
    };
    for (const auto& [bytes, problem] : cases) {
        std::ofstream(folder.Path() / "files", std::ios::binary) << bytes;
        EXPECT_THAT([&] { Store{folder.Path() / "files"}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)))
            << bytes.size();
    }
    EXPECT_THROW(Store(folder.Path() / "none"), std::runtime_error);
}

TEST(StoreTest, TheContentFindsStoredFilesBehindLooseOnesAndReadsAStoreWrittenAnew) {
    const TestContent content;
    content.Write("Loose/kept.yaml", "loose: 1\n");
    WriteStore(content.Folder() / Store::kFileName,
               {{"Loose/kept.yaml", "stored: 1\n"}, {"Stored/only.yaml", "stored: 2\n"}, {"Stored/Deep/x.opus", "x"}});

    // Both places hold this name; the loose file wins.
    EXPECT_EQ(Content::ReadBytes("Loose/kept.yaml"), "loose: 1\n");
    EXPECT_EQ(Content::ReadBytes("Stored/only.yaml"), "stored: 2\n");
    EXPECT_TRUE(Content::Exists("Stored/Deep"));
    EXPECT_TRUE(Content::Exists("Loose"));
    EXPECT_FALSE(Content::Exists("Stored/Dee"));
    // 10 bytes of only.yaml and 1 of x.opus.
    EXPECT_EQ(Content::FolderSize("Stored"), 11u);
    EXPECT_THAT(Content::List(".yaml"), testing::IsSupersetOf({"Loose/kept.yaml", "Stored/only.yaml"}));

    // Replaced under the same path with no call to tell Content, which must notice by itself and
    // forget the entries that are gone.
    WriteStore(content.Folder() / Store::kFileName, {{"Stored/only.yaml", "stored: again\n"}});
    EXPECT_EQ(Content::ReadBytes("Stored/only.yaml"), "stored: again\n");
    EXPECT_FALSE(Content::Exists("Stored/Deep/x.opus"));
    EXPECT_THROW(Content::ReadBytes("Stored/Deep/x.opus"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
