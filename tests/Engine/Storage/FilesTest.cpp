#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Storage/Xml.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using FilesTest = GameTest;

TEST_F(FilesTest, ANameCannotLeaveTheDataFolder) {
    DataFolder::Write("secret", "x");
    DataFolder::Use(DataFolder::Path() / "inner");
    ASSERT_TRUE(DataFolder::Write("plain", "x"));
    for (const std::string name : {"../secret", "", "..", "a\\b", "a\nb"}) {
        EXPECT_FALSE(DataFolder::Read(name)) << name;
        EXPECT_FALSE(DataFolder::Write(name, "y")) << name;
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    }
}

TEST_F(FilesTest, ABoundedRecordKeepsItsNewestWholeLines) {
    for (int line = 100; line < 200; ++line) {
        DataFolder::AppendLine("record", std::to_string(line), 50);
        const std::string text = DataFolder::Read("record").value();
        ASSERT_LE(text.size(), 50u);
        ASSERT_EQ(text.size() % 4, 0u);
    }
    EXPECT_THAT(DataFolder::Read("record").value(), testing::EndsWith("196\n197\n198\n199\n"));
}

TEST_F(FilesTest, SettingsReadTextsAndListsAndRefuseAnythingElse) {
    Settings::Load(R"({"host": "a", "port": 80, "sites": ["b", "c"], "none": null})");
    EXPECT_EQ(Settings::Text("host") + Settings::Text("port") + Settings::Text("none", "!"), "a80!");
    EXPECT_THAT(Settings::List("sites"), testing::ElementsAre("b", "c"));
    for (const char* bad : {"", "[]", "{", R"({"a": {}})"}) EXPECT_ANY_THROW(Settings::Load(bad)) << bad;
    EXPECT_ANY_THROW(Settings::LoadFile(DataFolder::Path() / "absent.json"));
}

TEST_F(FilesTest, JsonNestedWithoutEndIsRefused) {
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST_F(FilesTest, XmlGivesInnerTextOrTheLineOfItsFault) {
    const XmlElement root = XmlElement::Parse("<data><!-- c --><x:a k='v'>1 &lt; <b>2</b><![CDATA[<3]]></x:a></data>");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].LocalName(), "a");
    EXPECT_EQ(root.children[0].innerText, "1 < 2<3");
    EXPECT_EQ(root.children[0].attributes.at("k"), "v");
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b>\n</a>"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 3")));
}

}  // namespace
}  // namespace Engine
